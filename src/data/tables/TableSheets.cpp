#include "data/tables/TableSheets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include "data/tables/TableCells.h"
#include "data/tables/TableManager.h"

namespace starhold::tables {
namespace {

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

template <typename Row>
void ReadRowLenient(Row& row, const std::vector<std::string>& cells) {
    if (cells.size() < static_cast<std::size_t>(Row::ColumnCount))
        throw DLL_Datatables::TableRowError(std::string(Row::RowName) + ": " + std::to_string(cells.size()) +
                                            " cells, expected " + std::to_string(Row::ColumnCount));
    std::size_t i = 0;
    row.VisitColumns([&](std::string_view, auto& field) {
        using T = std::decay_t<decltype(field)>;
        const std::string& cell = cells[i++];
        if constexpr (std::is_same_v<T, std::string>) {
            field = cell;
        } else {
            T value{};
            field = ParseCell(TrimSpaces(cell), value) ? value : T{};
        }
    });
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Splits one line into tab-separated cells. Cells are short, so a plain scan beats a search per cell.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    const char* begin = line.data();
    const char* const end = begin + line.size();
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\t') {
            cells.emplace_back(begin, static_cast<std::size_t>(p - begin));
            begin = p + 1;
        }
    }
    cells.emplace_back(begin, static_cast<std::size_t>(end - begin));
}

std::string Quoted(std::string_view cell) {
    constexpr std::size_t kMax = 40;
    std::string out = "'";
    out += cell.size() > kMax ? std::string(cell.substr(0, kMax)) + "..." : std::string(cell);
    out += "'";
    return out;
}

std::string WithArticle(std::string_view typeName) {
    const char c = typeName.empty() ? 'x' : typeName.front();
    const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
    return std::string(vowel ? "an " : "a ") + std::string(typeName);
}

template <typename Row>
bool ReadSheetFile(std::vector<Row>& rows, const std::string& path, std::string& error) {
    rows.clear();
    std::string data;
    if (!ReadWholeFile(path, data)) {
        error = path + ": cannot read the sheet file";
        return false;
    }
    std::string_view rest(data);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);

    constexpr std::size_t kColumns = Row::ColumnCount;
    std::vector<std::string_view> cells;
    cells.reserve(kColumns + 1);
    rows.reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')));

    int lineNo = 0;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNo;
        // Only a failing line pays for its location text.
        auto at = [&] { return path + ":" + std::to_string(lineNo) + ": "; };
        SplitCells(line, cells);

        if (lineNo == 1) {
            for (std::size_t c = 0; c < kColumns; ++c) {
                if (c >= cells.size()) {
                    error = at() + "column " + std::string(Row::ColumnNames[c]) + ": missing from the header";
                    return false;
                }
                if (cells[c] != Row::ColumnNames[c]) {
                    error = at() + "column " + std::string(Row::ColumnNames[c]) + ": header reads " +
                            Quoted(cells[c]);
                    return false;
                }
            }
            if (cells.size() > kColumns) {
                error = at() + "column " + Quoted(cells[kColumns]) + ": not a column of " +
                        std::string(Row::RowName);
                return false;
            }
            continue;
        }

        if (cells.size() < kColumns) {
            error = at() + "column " + std::string(Row::ColumnNames[cells.size()]) +
                    ": missing (the row has " + std::to_string(cells.size()) + " cells, expected " +
                    std::to_string(kColumns) + ")";
            return false;
        }
        if (cells.size() > kColumns) {
            error = at() + "column " + std::to_string(kColumns + 1) + ": extra cell " +
                    Quoted(cells[kColumns]) + " after the last column " +
                    std::string(Row::ColumnNames[kColumns - 1]);
            return false;
        }
        Row& row = rows.emplace_back();
        std::size_t i = 0;
        bool ok = true;
        row.VisitColumns([&](std::string_view name, auto& field) {
            if (ok && !ParseCell(cells[i], field)) {
                ok = false;
                error = at() + "column " + std::string(name) + ": " + Quoted(cells[i]) + " is not " +
                        WithArticle(CellTypeName(&field));
            }
            ++i;
        });
        if (!ok) {
            rows.clear();
            return false;
        }
    }
    if (lineNo == 0) {
        error = path + ":1: the header line is missing";
        return false;
    }
    return true;
}

template <typename T>
std::string SampleCellOf(int n) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return std::to_string(n * 7 - 3);
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatCell(static_cast<float>(n) * 0.37f - 1.5f);
    } else if constexpr (std::is_same_v<T, bool>) {
        return n % 2 ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "Name_" + std::to_string(n);
    } else {
        const auto entries = engine::EnumEntries<T>();
        const std::size_t k = static_cast<std::size_t>(n < 0 ? -n : n) % entries.size();
        return std::string(entries[k].name);
    }
}

template <typename Row, std::vector<Row>& (*Get)(TableManager&)>
SheetInfo MakeSheetInfo(std::string_view container, std::string_view sheet) {
    SheetInfo info;
    info.container = container;
    info.sheet = sheet;
    info.rowClass = Row::RowName;
    Row probe;
    probe.VisitColumns([&](std::string_view name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        info.columns.push_back({name, CellTypeName(&field), &SampleCellOf<T>});
    });
    info.rowCount = [](const TableManager& t) { return Get(const_cast<TableManager&>(t)).size(); };
    info.formatRow = [](const TableManager& t, std::size_t index) {
        std::vector<std::string> cells;
        cells.reserve(Row::ColumnCount);
        Get(const_cast<TableManager&>(t))[index].VisitColumns(
            [&](std::string_view, const auto& field) { cells.push_back(FormatCell(field)); });
        return cells;
    };
    info.readFile = [](TableManager& t, const std::string& path, std::string& error) {
        return ReadSheetFile(Get(t), path, error);
    };
    return info;
}

#define STARHOLD_SHEET_ACCESS_(C, S)                                 \
    std::vector<DLL_Datatables::c##S>& Access_##S(TableManager& t) { \
        return t.C.S;                                                \
    }
#define STARHOLD_CONTAINER_ACCESS_(C) c##C##_SHEETS(STARHOLD_SHEET_ACCESS_, C)
STARHOLD_TABLE_CONTAINERS(STARHOLD_CONTAINER_ACCESS_)

#define STARHOLD_SHEET_INFO_(C, S) sheets.push_back(MakeSheetInfo<DLL_Datatables::c##S, &Access_##S>(#C, #S));
#define STARHOLD_CONTAINER_INFO_(C) c##C##_SHEETS(STARHOLD_SHEET_INFO_, C)

std::vector<SheetInfo> BuildSheets() {
    std::vector<SheetInfo> sheets;
    STARHOLD_TABLE_CONTAINERS(STARHOLD_CONTAINER_INFO_)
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
            text += row[i];
        }
        text += '\n';
    }
    out << text;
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
        if (!WriteSheetFile(directory, sheet, {}, error)) return -1;
        ++written;
    }
    return written;
}

}  // namespace starhold::tables

// The text-row constructors of every row class.
#define STARHOLD_ROW_CTOR_(C, S)                                        \
    DLL_Datatables::c##S::c##S(const std::vector<std::string>& cells) { \
        starhold::tables::ReadRowLenient(*this, cells);                 \
    }
#define STARHOLD_CONTAINER_CTORS_(C) c##C##_SHEETS(STARHOLD_ROW_CTOR_, C)
STARHOLD_TABLE_CONTAINERS(STARHOLD_CONTAINER_CTORS_)
