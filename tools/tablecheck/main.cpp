// tablecheck [DIR]: loads the table asset in DIR (a tables folder), checks it and prepares it; one line
// per problem and exit 1, or a one-line summary and exit 0.
// tablecheck --assets DIR: the same for DIR/tables, DIR being an asset folder.
// Without either, the tables of the asset folder the game would use (AssetRoot).
// tablecheck --write-missing [DIR]: adds a header-only file for every sheet that has none.
#include <cstdio>
#include <optional>
#include <string>

#include "data/tables/AssetRoot.h"
#include "data/tables/TableCheck.h"
#include "data/tables/TableSheets.h"

int main(int argc, char** argv) {
    std::optional<std::string> directory;
    bool writeMissing = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf(
                "usage: tablecheck [--write-missing] [DIR | --assets ASSETDIR]\n"
                "  DIR is a tables folder; ASSETDIR an asset folder whose tables/ are checked.\n"
                "  Without either: the tables of the game's asset folder (%s).\n",
                AssetRoot::Get().c_str());
            return 0;
        }
        if (arg == "--write-missing") {
            writeMissing = true;
        } else if (arg == "--assets" || arg.rfind("--assets=", 0) == 0) {
            std::string value;
            if (arg == "--assets") {
                if (i + 1 >= argc) {
                    std::fprintf(stderr, "tablecheck: option --assets needs a value\n");
                    return 2;
                }
                value = argv[++i];
            } else {
                value = arg.substr(9);
            }
            if (value.empty()) {
                std::fprintf(stderr, "tablecheck: option --assets needs a value\n");
                return 2;
            }
            AssetRoot::Set(value);
            directory.reset();
        } else {
            directory = arg;
        }
    }
    if (!directory) {
        const std::string why = AssetRoot::Check(AssetRoot::Get());
        if (!why.empty()) {
            std::fprintf(stderr, "tablecheck: %s is not an asset folder: %s\n", AssetRoot::Get().c_str(),
                         why.c_str());
            return 1;
        }
        directory = AssetRoot::Tables().string();
    }
    if (writeMissing) {
        std::string error;
        const int written = starhold::tables::WriteMissingSheetFiles(*directory, &error);
        if (written < 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("tablecheck: %d header-only sheet files written under %s\n", written, directory->c_str());
        return 0;
    }
    const starhold::tables::TableCheckResult result = starhold::tables::RunTableCheck(*directory);
    for (const auto& line : result.lines) std::printf("%s\n", line.c_str());
    return result.exitCode;
}
