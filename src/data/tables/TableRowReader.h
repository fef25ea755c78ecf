/*
 * Fills a row object from a list of text cells, matching cells to columns purely by position.
 * ReadRowLenient first checks that there are enough cells, then visits the row's columns in order,
 * copying text and parsing everything else after TrimSpaces. Too few cells raise an error, but a
 * cell that does not parse quietly becomes the type's default value.
 */
#pragma once
// The lenient reader behind the rows' text-row constructors (kept out of the public row header).
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/tables/TableCells.h"
#include "data/tables/TableRows.h"

namespace starhold::tables {

// Cuts spaces and tabs from both ends, and a carriage return from the end only, where a line with
// Windows endings leaves one: " 12\t\r" becomes "12". A blank cell becomes empty.
inline std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    // Still a view into the caller's characters, so it must not outlive them.
    return s;
}

// Row must supply ColumnCount, RowName and VisitColumns, and VisitColumns must not visit more
// fields than ColumnCount, because the size check is the only guard on the cell index.
template <typename Row>
void ReadRowLenient(Row& row, const std::vector<std::string>& cells) {
    // Checked before a field is written, so a throw leaves the row as it was. Extra cells are
    // ignored: with 5 columns, 4 cells throw and 7 cells use the first 5.
    if (cells.size() < static_cast<std::size_t>(Row::ColumnCount))
        throw DLL_Datatables::TableRowError(std::string(Row::RowName) + ": " + std::to_string(cells.size()) +
                                            " cells, expected " + std::to_string(Row::ColumnCount));
    std::size_t i = 0;
    // The column name passed by the visitor is ignored, so the visiting order alone decides which
    // cell a field gets; reordering the columns of a row changes what is read.
    row.VisitColumns([&](std::string_view, auto& field) {
        using T = std::decay_t<decltype(field)>;
        // The index advances for every column, whether its cell parses or not, so one bad cell
        // does not shift the ones after it.
        const std::string& cell = cells[i++];
        if constexpr (std::is_same_v<T, std::string>) {
            // Text is kept exactly as it came, including spaces at the ends and a trailing
            // carriage return.
            field = cell;
        } else {
            T value{};
            // On failure a fresh T{} is stored rather than value, so nothing depends on what a
            // failed parse left there. An int32 column holding "abc" thus reads as 0, which cannot
            // be told apart from a cell holding "0".
            field = ParseCell(TrimSpaces(cell), value) ? value : T{};
        }
    });
}

}  // namespace starhold::tables
