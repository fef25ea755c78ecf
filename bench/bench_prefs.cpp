// The cost of a Save as the game makes them: one changed save document among a few dozen small entries,
// committed durably. The game saves after every change of the document, so this bounds how often it can.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/platform/Prefs.h"

namespace {

void BM_PrefsSaveDocument(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "starhold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::filesystem::path dir = pattern;
    engine::Prefs::Open(dir);
    for (int i = 0; i < 40; ++i) engine::Prefs::SetInt("entry" + std::to_string(i), i);
    std::string document(static_cast<size_t>(state.range(0)), '{');
    int generation = 0;
    for (auto _ : state) {
        document[0] = static_cast<char>('a' + (++generation % 26));
        engine::Prefs::SetString("myGameData_enterLobby_token", document);
        if (!engine::Prefs::Save()) state.SkipWithError("save failed");
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSaveDocument)->Arg(16 << 10)->Arg(256 << 10)->Unit(benchmark::kMicrosecond);

}  // namespace
