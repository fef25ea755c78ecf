#pragma once
// The consistency check of the table asset (tools/tablecheck and the data tests run it): what the
// queries and the battle rely on between rows, beyond what the loader already enforces per cell.
#include <string>
#include <vector>

class TableManager;

namespace starhold::tables {

// One line per problem, each naming the sheet file, its line and the column. Runs on the sheets alone
// (the preparation step is not needed and not run).
std::vector<std::string> CheckTables(const TableManager& tables);

struct TableCheckResult {
    int exitCode = 0;                // 0 when the asset loads, prepares and passes every check; else 1
    std::vector<std::string> lines;  // the problems, or the one-line summary
};

// Loads the asset from the directory, runs the checks and then the preparation step.
TableCheckResult RunTableCheck(const std::string& directory);

}  // namespace starhold::tables
