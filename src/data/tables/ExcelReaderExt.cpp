/*
 * Flattens a spreadsheet record of optional cells into plain strings, padded or compacted.
 */
#include "data/tables/ExcelReaderExt.h"

std::vector<std::string> ExcelReaderExt::GetFieldList(const Record& reader, int fieldCountFix) {
    const std::size_t count = fieldCountFix > 0 ? static_cast<std::size_t>(fieldCountFix) : reader.size();
    std::vector<std::string> fields;
    fields.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The size test comes first, so cells past the end are not read. {a, none} gives a, "", ""
        // for 3 and a for 0.
        const bool filled = i < reader.size() && reader[i].has_value() && !reader[i]->empty();
        if (filled)
            fields.push_back(*reader[i]);
        else if (fieldCountFix != 0)
            fields.emplace_back();
    }
    return fields;
}
