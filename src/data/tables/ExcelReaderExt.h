#pragma once
// The import from the authoring spreadsheets: turns one spreadsheet record into the cell list that the
// row classes' text-row constructors take.
#include <optional>
#include <string>
#include <vector>

class ExcelReaderExt {
  public:
    // One record as a spreadsheet reader gives it: a cell is none when it is empty.
    using Record = std::vector<std::optional<std::string>>;

    // Reads fieldCountFix cells, or the record's own cell count when fieldCountFix is 0. A non-empty cell
    // gives its text; an empty cell (or one past the record's end) gives "" when fieldCountFix is
    // non-zero and is skipped otherwise.
    static std::vector<std::string> GetFieldList(const Record& reader, int fieldCountFix);
};
