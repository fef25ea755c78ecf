// Loading the whole table asset against the bare cost of reading the same files and splitting them into
// cells. The shipped asset holds headers only, so the benchmark writes a synthetic asset of a few
// thousand rows per large sheet into a temporary folder and loads that.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableManager.h"
#include "data/tables/TableSheets.h"

namespace {

namespace fs = std::filesystem;
using starhold::tables::Sheets;

struct SyntheticAsset {
    std::string dir;
    std::size_t rows = 0;
    std::size_t bytes = 0;

    SyntheticAsset() {
        dir = (fs::temp_directory_path() / ("starhold_bench_tables_" + std::to_string(::getpid()))).string();
        const std::pair<std::string_view, int> sizes[] = {
            {"Monster", 2000},         {"Equipment_Status", 4000}, {"FixReward", 4000},
            {"Pattern_Group", 3000},   {"TutorialStepList", 2000}, {"Ability_Upgrade", 1000},
            {"Building_Ability", 500}, {"DailyQuest", 500},
        };
        for (const auto& sheet : Sheets()) {
            int count = 0;
            for (const auto& [name, n] : sizes)
                if (sheet.sheet == name) count = n;
            std::vector<std::vector<std::string>> cells(count);
            for (int r = 0; r < count; ++r)
                for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
                    // Step numbers stay small, as in real tutorials: the preparation makes one set per step.
                    const bool step = sheet.columns[c].name == "StepIdx";
                    cells[r].push_back(step ? std::to_string(r % 40)
                                            : sheet.columns[c].sampleCell(r * 13 + static_cast<int>(c)));
                }
            starhold::tables::WriteSheetFile(dir, sheet, cells);
            rows += count;
            bytes += fs::file_size(fs::path(dir) / sheet.RelativePath());
        }
    }
    ~SyntheticAsset() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const SyntheticAsset& Asset() {
    static const SyntheticAsset asset;
    return asset;
}

void BM_LoadAsset(benchmark::State& state) {
    const auto& asset = Asset();
    for (auto _ : state) {
        auto result = TableManager::Load(asset.dir);
        if (!result.ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.tables.get());
    }
    state.counters["rows"] = static_cast<double>(asset.rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asset.bytes));
}
BENCHMARK(BM_LoadAsset)->Unit(benchmark::kMillisecond);

void BM_LoadAndPrepare(benchmark::State& state) {
    const auto& asset = Asset();
    for (auto _ : state) {
        auto result = TableManager::Load(asset.dir);
        result.tables->OnOptimize();
        benchmark::DoNotOptimize(result.tables.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asset.bytes));
}
BENCHMARK(BM_LoadAndPrepare)->Unit(benchmark::kMillisecond);

// The same scan the loader uses: cells are short, so a plain loop beats a search per cell.
void SplitLine(std::string_view line, std::vector<std::string_view>& cells) {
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

// The floor: read every sheet file whole and split it into lines and tab-separated cells.
void BM_ReadAndSplit(benchmark::State& state) {
    const auto& asset = Asset();
    std::vector<std::string> paths;
    for (const auto& sheet : Sheets()) paths.push_back(asset.dir + "/" + sheet.RelativePath());
    std::string data;
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& path : paths) {
            std::FILE* f = std::fopen(path.c_str(), "rb");
            data.clear();
            char buf[1 << 16];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
            std::fclose(f);
            std::string_view rest(data);
            while (!rest.empty()) {
                const std::size_t nl = rest.find('\n');
                std::string_view line = rest.substr(0, nl);
                rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
                SplitLine(line, cells);
                total += cells.size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asset.bytes));
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

// The same, but each cell copied into its own string (what a naive reader of the cells would keep).
void BM_ReadAndSplitToStrings(benchmark::State& state) {
    const auto& asset = Asset();
    std::vector<std::string> paths;
    for (const auto& sheet : Sheets()) paths.push_back(asset.dir + "/" + sheet.RelativePath());
    std::string data;
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& path : paths) {
            std::FILE* f = std::fopen(path.c_str(), "rb");
            data.clear();
            char buf[1 << 16];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
            std::fclose(f);
            std::string_view rest(data);
            while (!rest.empty()) {
                const std::size_t nl = rest.find('\n');
                std::string_view line = rest.substr(0, nl);
                rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
                SplitLine(line, cells);
                auto& row = rows.emplace_back();
                row.reserve(cells.size());
                for (auto cell : cells) row.emplace_back(cell);
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asset.bytes));
}
BENCHMARK(BM_ReadAndSplitToStrings)->Unit(benchmark::kMillisecond);

}  // namespace
