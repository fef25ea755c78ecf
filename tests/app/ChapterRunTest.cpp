// Whole battles played by the binary without a window: refusals, the trace, the stored document it
// fingerprints, and repeatability.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Prefs.h"
#include "engine/values/Sha256.h"
#include "testkit/Process.h"

namespace {

using json = nlohmann::json;
using testkit::ReadBytes;
using testkit::RunResult;
using testkit::TempFolder;

constexpr const char* kClock = "2026-12-26T10:00:00+00:00";

class ChapterRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        binary = testkit::StarholdBinary();
        ASSERT_TRUE(!binary.empty() && std::filesystem::exists(binary))
            << "no starhold binary at " << binary << " (build the starhold target)";
    }

    RunResult Run(const std::filesystem::path& dataDir, std::vector<std::string> args) {
        // The game-time cap turns a battle that never ends into a failure rather than a hang.
        std::vector<std::string> all = {"--headless", "--data-dir", dataDir.string(), "--clock", kClock,
                                        "--seconds",  "1800"};
        all.insert(all.end(), args.begin(), args.end());
        pid_t pid = testkit::StartProcess(binary, all, scratch.Path(),
                                          testkit::HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"}));
        return testkit::FinishProcess(pid, scratch.Path());
    }

    static std::vector<json> Lines(const std::filesystem::path& trace) {
        std::vector<json> out;
        std::istringstream in(ReadBytes(trace));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(json::parse(line));
        return out;
    }

    static std::string StoredDocument(const std::filesystem::path& dataDir) {
        engine::Prefs::Open(dataDir);
        const std::string token = engine::Prefs::GetString("player_token", "");
        std::string doc = engine::Prefs::GetString("myGameData_enterLobby_" + token, "");
        engine::Prefs::Close();
        return doc;
    }

    std::filesystem::path binary;
    TempFolder scratch;
};

TEST_F(ChapterRunTest, AChapterOrWaveTheTablesLackOrNothingToResumeIsOneLineAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--chapter", "99"}, "--chapter 99"},
        {{"--resume"}, "--resume"},
        {{"--chapter", "1", "--quit-after-wave", "99"}, "--quit-after-wave 99"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        SCOPED_TRACE(c.says);
        RunResult r = Run(data.Path(), c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(ChapterRunTest, AChapterRunEndsAtTheResultAndItsTraceFingerprintsTheStoredDocument) {
    TempFolder first;
    TempFolder second;
    const auto traceA = scratch.Path() / "a.jsonl";
    const auto traceB = scratch.Path() / "b.jsonl";
    RunResult a = Run(first.Path(), {"--chapter", "1", "--seed", "1", "--trace", traceA.string()});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    const std::vector<json> lines = Lines(traceA);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front()["ev"], "start");
    EXPECT_EQ(lines.front()["chapter"], 1);
    const json& end = lines.back();
    ASSERT_EQ(end["ev"], "end");
    EXPECT_EQ(end["save_sha256"], engine::Sha256Hex(StoredDocument(first.Path())));

    RunResult b = Run(second.Path(), {"--chapter", "1", "--seed", "1", "--trace", traceB.string()});
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(ReadBytes(traceA), ReadBytes(traceB));
}

}  // namespace
