// tablecheck [DIR]: loads the table asset (default assets/tables), checks it and prepares it; one line
// per problem and exit 1, or a one-line summary and exit 0.
// tablecheck --write-missing [DIR]: adds a header-only file for every sheet that has none.
#include <cstdio>
#include <string>

#include "data/tables/TableCheck.h"
#include "data/tables/TableSheets.h"

int main(int argc, char** argv) {
    std::string directory = "assets/tables";
    bool writeMissing = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: tablecheck [--write-missing] [DIR]   (DIR defaults to assets/tables)\n");
            return 0;
        }
        if (arg == "--write-missing")
            writeMissing = true;
        else
            directory = arg;
    }
    if (writeMissing) {
        std::string error;
        const int written = starhold::tables::WriteMissingSheetFiles(directory, &error);
        if (written < 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("tablecheck: %d header-only sheet files written under %s\n", written, directory.c_str());
        return 0;
    }
    const starhold::tables::TableCheckResult result = starhold::tables::RunTableCheck(directory);
    for (const auto& line : result.lines) std::printf("%s\n", line.c_str());
    return result.exitCode;
}
