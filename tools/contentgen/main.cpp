// contentgen [--check] [--out DIR] [FAMILY...]: writes the generated sheets of the sample content
// (every family by default) under DIR (default assets/tables). With --check the sheets are written to a
// scratch folder instead and compared with DIR's: each file that differs is named and the exit code is 1.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ContentGen.h"
#include "data/tables/TableManager.h"
#include "data/tables/TableSheets.h"

namespace {

// Every generated family, in the order it is written. A new family adds one line here.
const contentgen::Family kFamilies[] = {
    {"abilities", &contentgen::FillAbilityRows},   {"pickskills", &contentgen::FillPickSkillRows},
    {"monsters", &contentgen::FillMonsterRows},    {"chapters", &contentgen::FillChapterRows},
    {"equipment", &contentgen::FillEquipmentRows}, {"research", &contentgen::FillResearchRows},
    {"draws", &contentgen::FillDrawRows},
};

// Binary mode keeps the bytes as stored, so the comparison in main also sees line-ending
// differences. A file that can't be opened reads as an empty string, so a sheet missing from DIR
// counts as differing from any non-empty generated one.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Returns 0 because asking for help is a success; main passes it straight on as the exit code. The
// names are printed with an explicit length, so they need no terminating zero.
int Usage() {
    std::printf("usage: contentgen [--check] [--out DIR] [FAMILY...]   (DIR defaults to assets/tables)\n");
    std::printf("families:");
    for (const auto& f : kFamilies) std::printf(" %.*s", static_cast<int>(f.name.size()), f.name.data());
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string directory = "assets/tables";
    bool check = false;
    std::vector<const contentgen::Family*> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage();
        if (arg == "--check") {
            check = true;
        } else if (arg == "--out" && i + 1 < argc) {
            directory = argv[++i];
        } else {
            // An --out with no value after it also lands here, and is reported as an unknown
            // family with exit code 2.
            const contentgen::Family* found = nullptr;
            for (const auto& f : kFamilies)
                if (f.name == arg) found = &f;
            if (!found) {
                std::fprintf(stderr, "contentgen: no family '%s'\n", arg.c_str());
                return 2;
            }
            chosen.push_back(found);
        }
    }
    if (chosen.empty())
        for (const auto& f : kFamilies) chosen.push_back(&f);

    // The process id keeps the scratch folders of simultaneous runs apart.
    const fs::path scratch = fs::temp_directory_path() / ("contentgen-" + std::to_string(::getpid()));
    const std::string target = check ? scratch.string() : directory;

    // One set of tables is shared by all chosen families, filled in the order of chosen. Every
    // fill and name lookup finishes before the first write, so an unknown sheet name ends the run
    // with nothing written.
    TableManager tables;
    std::vector<const starhold::tables::SheetInfo*> sheets;
    for (const auto* family : chosen) {
        for (std::string_view name : family->fill(tables)) {
            const auto* sheet = starhold::tables::FindSheet(name);
            if (!sheet) {
                std::fprintf(stderr, "contentgen: family %.*s names no sheet '%.*s'\n",
                             static_cast<int>(family->name.size()), family->name.data(),
                             static_cast<int>(name.size()), name.data());
                return 2;
            }
            sheets.push_back(sheet);
        }
    }

    // Doubles as the exit code: 0 or 1 from here on, while 2 is kept for the bad arguments and
    // names above.
    int failed = 0;
    for (const auto* sheet : sheets) {
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < sheet->rowCount(tables); ++i) rows.push_back(sheet->formatRow(tables, i));
        std::string error;
        // A write error ends the loop but not the function, so a check still removes its scratch
        // folder below. Without --check, the sheets written before the error stay in place.
        if (!starhold::tables::WriteSheetFile(target, *sheet, rows, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            failed = 1;
            break;
        }
        // A difference doesn't stop the loop, so one run names them all: with "--check research"
        // and two of its five sheets changed, two lines are printed and the exit code is 1.
        if (check && ReadFile(fs::path(target) / sheet->RelativePath()) !=
                         ReadFile(fs::path(directory) / sheet->RelativePath())) {
            std::printf("%s/%s: differs from the generated rows\n", directory.c_str(),
                        sheet->RelativePath().c_str());
            failed = 1;
        }
    }
    if (check) {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, so the
        // cleanup can't alter the check's result.
        fs::remove_all(scratch, ec);
        if (!failed)
            std::printf("contentgen: %zu generated sheets under %s are up to date\n", sheets.size(),
                        directory.c_str());
        return failed;
    }
    if (!failed)
        std::printf("contentgen: %zu sheet files written under %s\n", sheets.size(), directory.c_str());
    return failed;
}
