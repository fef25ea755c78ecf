/*
 * Turns tab-separated text sheets into one list of texts per language, indexed by row key.
 * ReadSheetFolder picks the files and hands each readable one to ParseSheet, which splits it into
 * lines, takes the languages from the header and then adds the rows. A faulty header rejects the
 * sheet, while a faulty row is reported and skipped, so one bad line does not cost the others.
 */
#include "data/localization/LocalizationSheetReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/Debug.h"
#include "engine/values/NumberParse.h"
#include "engine/values/Utf8.h"

namespace localization {

namespace {

using DLL_Datatables::eLanguageType;

// Gives at least one cell even for empty text, so header[0] and cells[0] exist; two tabs in a row
// give an empty cell between them. The cells are views into the sheet's text, which must outlive
// them.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

void Report(std::string_view fileLabel, int lineNo, std::string_view what) {
    engine::Debug::LogError("Localization " + std::string(fileLabel) + ":" + std::to_string(lineNo) + ": " +
                            std::string(what));
}

bool ParseKey(std::string_view cell, int& key) {
    const auto v = engine::ParseInt32(cell);
    if (v) key = *v;
    return v.has_value();
}

}  // namespace

// Changes A to Z only, byte by byte, so the result does not depend on the locale and the UTF-8
// bytes of other letters stay intact.
std::string ToLowerInvariant(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// unknownEscape is raised here but not cleared, so the caller sets it to false first.
std::string UnescapeCell(std::string_view cell, bool& unknownEscape) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        char c = cell[i];
        // A backslash as the last character has nothing to escape; it is kept and flagged.
        if (c != '\\' || i + 1 == cell.size()) {
            if (c == '\\') unknownEscape = true;
            text.push_back(c);
            continue;
        }
        char next = cell[i + 1];
        switch (next) {
            case 'n':
                text.push_back('\n');
                ++i;
                break;
            case 't':
                text.push_back('\t');
                ++i;
                break;
            // Both characters are consumed, so an escaped backslash followed by n gives a
            // backslash and an n, not a line break.
            case '\\':
                text.push_back('\\');
                ++i;
                break;
            default:
                unknownEscape = true;
                // Only the backslash is copied; the next pass copies the character after it.
                text.push_back(c);
                break;
        }
    }
    return text;
}

// False means the header was unusable, and out may then hold part of the languages; skipped rows
// still give true.
bool ParseSheet(std::string_view content, std::string_view fileLabel, std::string sheetName, SheetFile& out) {
    out = SheetFile{};
    out.sheetName = std::move(sheetName);

    content = engine::utf8::SkipBom(content);

    std::vector<std::string_view> lines;
    size_t start = 0;
    // The <= lets text that ends in a line break give one last empty line, skipped later like
    // other empty lines.
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        // Files are read in binary mode, so Windows line ends still carry their carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == content.size()) break;
        start = end + 1;
    }

    size_t headerIndex = 0;
    while (headerIndex < lines.size() && lines[headerIndex].empty()) ++headerIndex;
    if (headerIndex == lines.size()) {
        Report(fileLabel, 1, "no header line");
        return false;
    }

    auto header = SplitTabs(lines[headerIndex]);
    int headerLine = static_cast<int>(headerIndex) + 1;
    if (header[0] != "Key") {
        Report(fileLabel, headerLine,
               "the header must start with \"Key\", found \"" + std::string(header[0]) + "\"");
        return false;
    }
    if (header.size() < 2) {
        Report(fileLabel, headerLine, "the header names no language");
        return false;
    }
    for (size_t col = 1; col < header.size(); ++col) {
        auto language = engine::EnumFromName<eLanguageType>(header[col]);
        if (!language || *language == eLanguageType::LT_None) {
            Report(fileLabel, headerLine,
                   "column " + std::to_string(col + 1) + ": \"" + std::string(header[col]) +
                       "\" is no language code");
            return false;
        }
        for (const auto& seen : out.languages) {
            if (seen.language == *language) {
                Report(fileLabel, headerLine,
                       "column " + std::to_string(col + 1) + ": language " + std::string(header[col]) +
                           " repeated");
                return false;
            }
        }
        out.languages.push_back(SheetTexts{*language, {}, {}});
    }

    // One below the lowest valid key, so a first row with key 0 passes.
    int lastKey = -1;
    for (size_t i = headerIndex + 1; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        if (lines[i].empty()) continue;
        auto cells = SplitTabs(lines[i]);
        if (cells.size() != header.size()) {
            Report(fileLabel, lineNo,
                   std::to_string(cells.size()) + " cells where the header has " +
                       std::to_string(header.size()) + "; row skipped");
            continue;
        }
        int key = 0;
        if (!ParseKey(cells[0], key) || key < 0) {
            Report(fileLabel, lineNo, "\"" + std::string(cells[0]) + "\" is no row key; row skipped");
            continue;
        }
        // Ascending keys make the resize below pad and never cut; a repeated key is skipped, so
        // the first row wins.
        if (key <= lastKey) {
            Report(fileLabel, lineNo,
                   "key " + std::to_string(key) + " does not follow key " + std::to_string(lastKey) +
                       " (keys ascend); row skipped");
            continue;
        }
        lastKey = key;
        for (size_t col = 1; col < cells.size(); ++col) {
            bool unknownEscape = false;
            auto& column = out.languages[col - 1];
            // Keys 0 and then 3 pad slots 1 and 2 with empty texts whose written flag is false, so
            // the new text lands at index 3. That flag tells a gap in the keys from a cell that is
            // empty in the sheet.
            column.texts.resize(static_cast<size_t>(key));
            column.written.resize(static_cast<size_t>(key), false);
            column.texts.push_back(UnescapeCell(cells[col], unknownEscape));
            column.written.push_back(true);
            if (unknownEscape)
                Report(fileLabel, lineNo,
                       "column " + std::to_string(col + 1) +
                           ": a backslash starts no known escape; kept as written");
        }
    }
    return true;
}

std::vector<SheetFile> ReadSheetFolder(const std::filesystem::path& folder) {
    std::vector<SheetFile> sheets;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        engine::Debug::LogError("Localization folder not found: " + folder.string());
        return sheets;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same sheet order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            engine::Debug::LogError("Localization " + file.string() + ": cannot be read");
            continue;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        SheetFile sheet;
        // ParseSheet copies the cells into strings, so the temporary buffer text need not outlive
        // the call.
        if (ParseSheet(buffer.str(), file.filename().string(), ToLowerInvariant(file.stem().string()), sheet))
            sheets.push_back(std::move(sheet));
    }
    return sheets;
}

}  // namespace localization
