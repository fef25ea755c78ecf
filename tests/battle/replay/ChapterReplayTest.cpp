// Every recorded battle under tests/golden/chapter/ replayed through the binary: the same chapter (or
// dungeon), seed and start date on a fresh folder must write the same trace byte for byte. The file
// name says what to play: ch{N}_seed{S}.jsonl, or gold_seed{S}.jsonl and dia_seed{S}.jsonl. Adding a
// case is adding a file (STARHOLD_UPDATE_GOLDEN=1 writes it).
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit/Golden.h"
#include "testkit/Process.h"

namespace {

constexpr const char* kClock = "2026-12-26T10:00:00+00:00";

std::vector<std::string> RecordedRuns() {
    std::vector<std::string> names;
    const auto dir = testkit::GoldenPath("chapter");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".jsonl") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ChapterReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(ChapterReplay, ReplaysByteForByte) {
    const std::filesystem::path binary = testkit::StarholdBinary();
    ASSERT_TRUE(!binary.empty() && std::filesystem::exists(binary)) << "no starhold binary at " << binary;
    static const std::regex kName(R"((?:ch(\d+)|(gold|dia))_seed(\d+))");
    std::smatch m;
    const std::string name = GetParam();
    ASSERT_TRUE(std::regex_match(name, m, kName)) << "golden file name not understood: " << name;
    testkit::TempFolder data;
    testkit::TempFolder scratch;
    const auto trace = scratch.Path() / "trace.jsonl";
    std::vector<std::string> args = {
        "--headless", "--data-dir", data.Path().string(), "--clock",   kClock, "--seed",
        m[3].str(),   "--trace",    trace.string(),       "--seconds", "1800"};
    if (m[1].matched) {
        args.insert(args.end(), {"--chapter", m[1].str()});
    } else {
        args.insert(args.end(), {"--dungeon", m[2].str()});
    }
    pid_t pid = testkit::StartProcess(binary, args, scratch.Path(),
                                      testkit::HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"}));
    const testkit::RunResult r = testkit::FinishProcess(pid, scratch.Path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(testkit::MatchesGoldenFile(testkit::ReadBytes(trace),
                                           testkit::GoldenPath("chapter/" + name + ".jsonl")));
}

INSTANTIATE_TEST_SUITE_P(Recorded, ChapterReplay, ::testing::ValuesIn(RecordedRuns()),
                         [](const auto& info) { return info.param; });

}  // namespace
