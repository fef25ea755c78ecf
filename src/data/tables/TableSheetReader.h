/*
 * Reads one tab-separated sheet file straight into a row vector and builds the registry entry that
 * carries this reader as a plain function pointer. The file is loaded whole, cut into lines and
 * cells that are views into that text, its header is compared with the column names of the row
 * class, and the data cells are parsed through VisitColumns. Reading ends at the first mismatch,
 * with one message. The macros at the end tie each sheet to its field in TableManager and generate
 * the AddSheets parts that fill the registry.
 */
#pragma once
// The strict sheet-file reader and the registry entry builder, shared by the three translation units
// that instantiate them for the row classes.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/tables/TableCells.h"
#include "data/tables/TableSheets.h"
#include "engine/values/Utf8.h"

class TableManager;

namespace starhold::tables::detail {

// The whole file, or false with the reason. Only a regular file is read: opening a FIFO or a device
// in its place would wait for a writer forever or read without end, so the open does not block and
// anything else is refused before a byte is read.
inline bool ReadWholeFile(const std::string& path, std::string& out, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot read the sheet file";
        return false;
    }
    struct stat st {};
    // The check asks the open descriptor, not the path, so it describes the very file that is read
    // below even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "the sheet is not a regular file";
        return false;
    }
    // From here the stream owns the descriptor and fclose closes both; only when fdopen fails must
    // fd be closed by hand.
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        reason = "cannot read the sheet file";
        return false;
    }
    out.clear();
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 at the end of the file and on an error alike, so the error flag decides, and
    // it must be read before fclose ends the stream.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) reason = "cannot read the sheet file";
    return ok;
}

// Splits one line into tab-separated cells. Cells are short, so a plain scan beats a search per cell.
inline void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    // The cells are views into the caller's text and stay valid only as long as it does. Empty
    // cells count: "a", tab, tab, "b" gives three cells, and an empty line gives one empty cell,
    // so the result is never empty.
    cells.clear();
    const char* begin = line.data();
    const char* const end = begin + line.size();
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\t') {
            cells.emplace_back(begin, static_cast<std::size_t>(p - begin));
            begin = p + 1;
        }
    }
    // The last cell has no tab after it, so the loop leaves it open and it is added here.
    cells.emplace_back(begin, static_cast<std::size_t>(end - begin));
}

// Keeps messages short: a cell of 40 bytes is quoted whole, one of 41 shows its first 40 and three
// dots.
inline std::string Quoted(std::string_view cell) {
    constexpr std::size_t kMax = 40;
    std::string out = "'";
    out += cell.size() > kMax ? std::string(cell.substr(0, kMax)) + "..." : std::string(cell);
    out += "'";
    return out;
}

// Chooses the article by the first letter, giving "an int32" but "a float32". An empty name stands
// in as 'x', because front() on an empty view is undefined.
inline std::string WithArticle(std::string_view typeName) {
    const char c = typeName.empty() ? 'x' : typeName.front();
    const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
    return std::string(vowel ? "an " : "a ") + std::string(typeName);
}

// Replaces rows by the content of the file. The columns must match the row class exactly in
// number, name and order, since cells are assigned by position. Returns false with the error set
// at the first problem; a file with a header and no data lines succeeds with no rows.
template <typename Row>
bool ReadSheetFile(std::vector<Row>& rows, const std::string& path, std::string& error) {
    rows.clear();
    std::string data, reason;
    if (!ReadWholeFile(path, data, reason)) {
        error = path + ": " + reason;
        return false;
    }
    // A leading byte order mark would otherwise become part of the first header cell and fail the
    // name comparison. rest views data, so data must not change while lines are being cut.
    std::string_view rest = engine::utf8::SkipBom(data);

    constexpr std::size_t kColumns = Row::ColumnCount;
    std::vector<std::string_view> cells;
    cells.reserve(kColumns + 1);
    // The newline count is never below the number of data rows: header plus two rows reserves 3
    // with a final newline and 2 without. The vector therefore does not reallocate while it fills.
    rows.reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')));

    int lineNo = 0;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        // Without a further newline the whole rest is the last line. A final newline leaves rest
        // empty and ends the loop, so it adds no blank row; a blank line in between is still read
        // as a row with one empty cell.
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
                // Comparing by position also catches two swapped columns, which might parse
                // without complaint if their types agree.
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

        // The cell count doubles as the index of the first missing column: with 3 cells for 5
        // columns, ColumnNames[3] names the fourth.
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
            // VisitColumns cannot be stopped early, so ok turns the remaining calls into no-ops
            // and keeps the message of the first bad cell. The width checks above guarantee that
            // cells[i] exists for every column.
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
    // No line was read at all, which happens when the file is empty or holds only a byte order
    // mark.
    if (lineNo == 0) {
        error = path + ":1: the header line is missing";
        return false;
    }
    return true;
}

template <typename T>
std::string SampleCellOf(int n) {
    // For n = 2 an int32 column gives 11, a bool column "False" and a text column "Name_2".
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
        // The remainder keeps the index inside the list: n = -4 with three entries gives 4 % 3 =
        // 1. The enum needs at least one entry, or this divides by zero.
        const std::size_t k = static_cast<std::size_t>(n < 0 ? -n : n) % entries.size();
        return std::string(entries[k].name);
    }
}

// Get is a template argument, not a parameter, so the lambdas below capture nothing and convert to
// the plain function pointers of SheetInfo.
template <typename Row, std::vector<Row>& (*Get)(TableManager&)>
SheetInfo MakeSheetInfo(std::string_view container, std::string_view sheet) {
    SheetInfo info;
    info.container = container;
    info.sheet = sheet;
    info.rowClass = Row::RowName;
    // This row holds no data; visiting it is the way to get at the name and type of each column.
    Row probe;
    probe.VisitColumns([&](std::string_view name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        info.columns.push_back({name, CellTypeName(&field), &SampleCellOf<T>});
    });
    // The accessor takes a non-const manager because readFile needs one; here the cast only serves
    // a read of the size.
    info.rowCount = [](const TableManager& t) { return Get(const_cast<TableManager&>(t)).size(); };
    info.formatRow = [](const TableManager& t, std::size_t index) {
        std::vector<std::string> cells;
        cells.reserve(Row::ColumnCount);
        // The index is not checked, so callers must keep it below rowCount.
        Get(const_cast<TableManager&>(t))[index].VisitColumns(
            [&](std::string_view, const auto& field) { cells.push_back(FormatCell(field)); });
        return cells;
    };
    info.readFile = [](TableManager& t, const std::string& path, std::string& error) {
        return ReadSheetFile(Get(t), path, error);
    };
    return info;
}

}  // namespace starhold::tables::detail

// Defines the registry part `AddSheets<n>`: the sheets of the containers in LIST, in order.
#define STARHOLD_SHEET_ACCESS_(C, S)                                 \
    std::vector<DLL_Datatables::c##S>& Access_##S(TableManager& t) { \
        return t.C.S;                                                \
    }
// The accessors are named after the sheet alone, so a sheet name may occur only once within a
// part. Their unnamed namespace keeps parts in different translation units apart.
#define STARHOLD_CONTAINER_ACCESS_(C) c##C##_SHEETS(STARHOLD_SHEET_ACCESS_, C)
#define STARHOLD_SHEET_INFO_(C, S) \
    sheets.push_back(::starhold::tables::detail::MakeSheetInfo<DLL_Datatables::c##S, &Access_##S>(#C, #S));
#define STARHOLD_CONTAINER_INFO_(C) c##C##_SHEETS(STARHOLD_SHEET_INFO_, C)
// Use it at global scope and after including TableManager.h: the accessors touch t.C.S, which
// needs the complete class.
#define STARHOLD_DEFINE_SHEET_PART(n, LIST)                                       \
    namespace {                                                                   \
    LIST(STARHOLD_CONTAINER_ACCESS_)                                              \
    }                                                                             \
    void starhold::tables::detail::AddSheets##n(std::vector<SheetInfo>& sheets) { \
        LIST(STARHOLD_CONTAINER_INFO_)                                            \
    }

namespace starhold::tables::detail {
// The macro defines these by qualified name from outside the namespace, which is legal only after
// a declaration inside it.
void AddSheets1(std::vector<SheetInfo>& sheets);
void AddSheets2(std::vector<SheetInfo>& sheets);
void AddSheets3(std::vector<SheetInfo>& sheets);
}  // namespace starhold::tables::detail
