#pragma once
// Reads the localisation asset: one UTF-8 TSV file per sheet under assets/localization/, named after the
// sheet (<sheet>.tsv). The header is "Key" followed by one column per language code ("LT_US", ...); each
// further line is one text row: its integer key, then the text in each language. Keys ascend and may
// skip numbers: a skipped key has no text and shows as missing, like a key past the end, while a row
// with an empty cell is an empty text.
// In texts, "\n" stands for a line break, "\t" for a tab and "\\" for a backslash; markup such as
// "[FF0000]" is kept as written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"

namespace localization {

// One sheet's texts in one language.
struct SheetTexts {
    DLL_Datatables::eLanguageType language{};
    std::vector<std::string> texts;  // position = key
    std::vector<bool> written;       // per position: a row of the file holds it
};

// The sheet name (lower case) and its texts per language column, in header order.
struct SheetFile {
    std::string sheetName;
    std::vector<SheetTexts> languages;
};

// Parses one sheet's text. A malformed header rejects the whole sheet (returns false); a malformed row
// is skipped. Every problem is logged as an error naming the file and the line.
bool ParseSheet(std::string_view content, std::string_view fileLabel, std::string sheetName, SheetFile& out);

// Reads every *.tsv file of the folder in file-name order; unreadable or rejected files are logged and
// left out.
std::vector<SheetFile> ReadSheetFolder(const std::filesystem::path& folder);

// Replaces the escapes of a cell by the characters they stand for; an unknown escape stays as written.
std::string UnescapeCell(std::string_view cell, bool& unknownEscape);

std::string ToLowerInvariant(std::string_view text);

}  // namespace localization
