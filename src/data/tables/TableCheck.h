#pragma once
// The consistency check of the table asset (tools/tablecheck and the data tests run it): what the
// queries and the battle rely on between rows, beyond what the loader already enforces per cell.
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TableManager;

namespace starhold::tables {

// One line per problem, each naming the sheet file, its line and the column. Runs on the sheets alone
// (the preparation step is not needed and not run).
std::vector<std::string> CheckTables(const TableManager& tables);

// Every product id of IapList (all three market columns) has a price among `priced`.
std::vector<std::string> CheckProductPrices(const TableManager& tables, const std::set<std::string>& priced);

// True when several rows of the sheet may share its first column: a group (the rows of one key form
// one reward, pattern or list) or one row per level of the key. Every other sheet whose first column
// is an int32 or an enum is keyed by it, and CheckTables refuses a repeated key there: a lookup takes
// the first row, so a later one would never be read.
bool SheetSharesFirstColumn(std::string_view sheet);
// The sheets named by SheetSharesFirstColumn.
std::vector<std::string_view> SheetsSharingFirstColumn();

struct TableCheckResult {
    int exitCode = 0;                // 0 when the asset loads, prepares and passes every check; else 1
    std::vector<std::string> lines;  // the problems, or the one-line summary
};

// Loads the asset from the directory, runs the checks and then the preparation step.
TableCheckResult RunTableCheck(const std::string& directory);

}  // namespace starhold::tables
