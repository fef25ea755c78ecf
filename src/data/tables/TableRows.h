#pragma once
// Row and sheet machinery shared by every table container. Each row class comes from one column list
//   #define cMonsterGroup_COLUMNS(X) X(int32_t, MonsterGroupIDX) X(int32_t, MonsterIDX)
//   STARHOLD_ROW(cMonsterGroup)
// which gives the fields in column order (zero, false, empty, enum 0 by default), the column names,
// the text-row constructor and a column visitor that the asset reader and writer use.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"

namespace DLL_Datatables {

// A text row with fewer cells than its row class has columns.
class TableRowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The preparation step (TableManager::OnOptimize) cannot build its lookups; the title stops.
class TablePrepareError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// clang-format off
#define STARHOLD_COLUMN_FIELD_(T, name) T name{};
#define STARHOLD_COLUMN_NAME_(T, name) std::string_view(#name),
#define STARHOLD_COLUMN_VISIT_(T, name) f(std::string_view(#name), name);
#define STARHOLD_COLUMN_ONE_(T, name) +1

#define STARHOLD_ROW(Row)                                                                                    \
    struct Row {                                                                                             \
        Row##_COLUMNS(STARHOLD_COLUMN_FIELD_)                                                                \
                                                                                                             \
        Row() = default;                                                                                     \
        /* Text-row form: cell i fills column i; a cell that does not parse leaves the field at its zero     \
           value; fewer cells than columns throws TableRowError. */                                          \
        explicit Row(const std::vector<std::string>& cells);                                                 \
                                                                                                             \
        static constexpr std::string_view RowName = #Row;                                                    \
        static constexpr int ColumnCount = 0 Row##_COLUMNS(STARHOLD_COLUMN_ONE_);                            \
        static constexpr std::array<std::string_view, ColumnCount> ColumnNames{                              \
            Row##_COLUMNS(STARHOLD_COLUMN_NAME_)};                                                           \
                                                                                                             \
        /* Calls f(columnName, field) for every column in column order. */                                   \
        template <typename F>                                                                                \
        void VisitColumns(F&& f) {                                                                           \
            Row##_COLUMNS(STARHOLD_COLUMN_VISIT_)                                                            \
        }                                                                                                    \
        template <typename F>                                                                                \
        void VisitColumns(F&& f) const {                                                                     \
            Row##_COLUMNS(STARHOLD_COLUMN_VISIT_)                                                            \
        }                                                                                                    \
    };
// clang-format on

// One sheet of a container: the list of its rows in sheet order.
#define STARHOLD_SHEET_FIELD(Container, Sheet) std::vector<c##Sheet> Sheet;

}  // namespace DLL_Datatables
