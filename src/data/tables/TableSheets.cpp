/*
 * Builds the sheet registry from its three parts, looks sheets up in it and writes sheet files in
 * the layout the strict reader accepts. Everything goes through Sheets(), which fills the list on
 * first use, so paths, headers and readers come from the same entries.
 */
#include "data/tables/TableSheets.h"

#include <filesystem>
#include <fstream>

#include "data/tables/TableManager.h"
#include "data/tables/TableSheetReader.h"

namespace starhold::tables {
namespace {

std::vector<SheetInfo> BuildSheets() {
    std::vector<SheetInfo> sheets;
    // The order of these calls is the order of the registry, so the parts must follow the
    // container order.
    detail::AddSheets1(sheets);
    detail::AddSheets2(sheets);
    detail::AddSheets3(sheets);
    return sheets;
}

}  // namespace

std::string SheetInfo::RelativePath() const {
    return std::string(container) + "/" + std::string(sheet) + ".tsv";
}

std::string SheetInfo::HeaderLine() const {
    std::string out;
    for (const auto& c : columns) {
        if (!out.empty()) out += '\t';
        out += c.name;
    }
    return out;
}

const std::vector<SheetInfo>& Sheets() {
    // Built once, even when threads race for the first call, and constant afterwards, so pointers
    // returned by FindSheet stay valid.
    static const std::vector<SheetInfo> sheets = BuildSheets();
    return sheets;
}

const SheetInfo* FindSheet(std::string_view sheet) {
    for (const auto& s : Sheets())
        if (s.sheet == sheet) return &s;
    return nullptr;
}

int ContainerCount() {
#define STARHOLD_COUNT_ONE_(C) +1
    return 0 STARHOLD_TABLE_CONTAINERS(STARHOLD_COUNT_ONE_);
#undef STARHOLD_COUNT_ONE_
}

bool WriteSheetFile(const std::string& directory, const SheetInfo& sheet,
                    const std::vector<std::vector<std::string>>& rows, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(directory) / sheet.RelativePath();
    std::error_code ec;
    // The error code is not examined: if the folder is missing, opening the file fails and reports
    // it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = path.string() + ": cannot write the sheet file";
        return false;
    }
    std::string text = sheet.HeaderLine();
    text += '\n';
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += '\t';
            // Cells go out unescaped, so one that holds a tab or line break would be split on
            // reading.
            text += row[i];
        }
        text += '\n';
    }
    out << text;
    // Closing flushes the buffer, so a late write error such as a full disk shows in the check
    // below.
    out.close();
    if (!out) {
        if (error) *error = path.string() + ": cannot write the sheet file";
        return false;
    }
    return true;
}

int WriteMissingSheetFiles(const std::string& directory, std::string* error) {
    int written = 0;
    for (const auto& sheet : Sheets()) {
        if (std::filesystem::exists(std::filesystem::path(directory) / sheet.RelativePath())) continue;
        // The first failure ends the run; files created before it stay.
        if (!WriteSheetFile(directory, sheet, {}, error)) return -1;
        ++written;
    }
    return written;
}

}  // namespace starhold::tables
