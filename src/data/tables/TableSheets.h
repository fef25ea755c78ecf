#pragma once
// The sheet registry: every sheet of the asset with its container, columns and reader, in container
// and sheet order. The loader, the writer of header files and tablecheck walk it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TableManager;

namespace starhold::tables {

struct ColumnInfo {
    std::string_view name;
    std::string_view typeName;  // "int32", "float32", "bool", "text" or the enum's name
    // A valid cell of the column's type that varies with n (generated assets for benchmarks and tests).
    std::string (*sampleCell)(int n);
};

struct SheetInfo {
    std::string_view container;  // the container field, also the asset folder
    std::string_view sheet;
    std::string_view rowClass;
    std::vector<ColumnInfo> columns;
    std::size_t (*rowCount)(const TableManager& tables);
    // The row's cells in column order, as the asset writes them.
    std::vector<std::string> (*formatRow)(const TableManager& tables, std::size_t index);
    // Replaces the sheet's rows by the file's; false with one message naming file, line and column.
    bool (*readFile)(TableManager& tables, const std::string& path, std::string& error);

    // "<Container>/<Sheet>.tsv"
    std::string RelativePath() const;
    // The column names joined by tabs.
    std::string HeaderLine() const;
};

const std::vector<SheetInfo>& Sheets();
const SheetInfo* FindSheet(std::string_view sheet);
int ContainerCount();

// Writes a sheet file (header, then one line per row of cells), creating its folder.
bool WriteSheetFile(const std::string& directory, const SheetInfo& sheet,
                    const std::vector<std::vector<std::string>>& rows, std::string* error = nullptr);
// Creates a header-only file for every sheet whose file is missing; never touches an existing file.
// Returns the number of files written, or -1 with the error.
int WriteMissingSheetFiles(const std::string& directory, std::string* error = nullptr);

}  // namespace starhold::tables
