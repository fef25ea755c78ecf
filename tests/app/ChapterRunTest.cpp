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

// Each test starts the binary through Run and judges it from outside: the exit code, the error
// text, the JSON lines of its trace and the save document left in the data folder. The pinned
// clock and a seed make runs comparable. The runs of a test share one scratch folder, so their
// traces need distinct names, while the data folder is passed in: fresh for an independent run,
// reused where a run must carry on from the last.
constexpr const char* kClock = "2026-12-26T10:00:00+00:00";

class ChapterRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        binary = testkit::StarholdBinary();
        ASSERT_TRUE(!binary.empty() && std::filesystem::exists(binary))
            << "no starhold binary at " << binary << " (build the starhold target)";
    }

    // The caller's options go after the fixed ones, and the call returns only once the process has
    // ended, so its trace and store can be read straight away.
    RunResult Run(const std::filesystem::path& dataDir, std::vector<std::string> args) {
        // The game-time cap turns a battle that never ends into a failure rather than a hang.
        std::vector<std::string> all = {"--headless", "--data-dir", dataDir.string(), "--clock", kClock,
                                        "--seconds",  "1800"};
        all.insert(all.end(), args.begin(), args.end());
        // In a build with AddressSanitizer this turns leak detection off, since leaks reported at
        // exit would replace the exit code the tests compare.
        pid_t pid = testkit::StartProcess(binary, all, scratch.Path(),
                                          testkit::HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"}));
        return testkit::FinishProcess(pid, scratch.Path());
    }

    static std::vector<json> Lines(const std::filesystem::path& trace) {
        std::vector<json> out;
        std::istringstream in(ReadBytes(trace));
        // Blank lines are skipped; a line that is not valid JSON makes parse throw, which fails
        // the test.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(json::parse(line));
        return out;
    }

    // The token has to be read first because it ends the document's key. An absent entry comes
    // back as an empty string, and the store is closed again before the next run uses it.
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
        // A folder of its own leaves --resume with nothing saved to continue and keeps one case's
        // files from the next.
        TempFolder data;
        SCOPED_TRACE(c.says);
        RunResult r = Run(data.Path(), c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(ChapterRunTest, AChapterRunEndsAtTheResultAndItsTraceFingerprintsTheStoredDocument) {
    // Separate folders give both runs the same empty start; in a shared one the second would begin
    // from the first one's save, and the traces could differ for that reason alone.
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
    // The hash covers the stored text exactly as read; parsing and dumping it again could change
    // the bytes. A match also means the document did not change after the end line was made.
    EXPECT_EQ(end["save_sha256"], engine::Sha256Hex(StoredDocument(first.Path())));

    RunResult b = Run(second.Path(), {"--chapter", "1", "--seed", "1", "--trace", traceB.string()});
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(ReadBytes(traceA), ReadBytes(traceB));
}

// Quitting as the app quits after a cleared wave keeps that wave's cache; the next start resumes
// there (through the lobby's offer to continue) with the coins, gold and tower level the wave ended
// with, not those of a fresh chapter.
TEST_F(ChapterRunTest, AQuitAfterWaveThreeResumesAtWaveFourWithThatWavesCoinsGoldAndLevel) {
    TempFolder data;
    const auto quitTrace = scratch.Path() / "quit.jsonl";
    const auto resumeTrace = scratch.Path() / "resume.jsonl";
    RunResult quit = Run(data.Path(), {"--chapter", "1", "--seed", "2", "--quit-after-wave", "3", "--trace",
                                       quitTrace.string()});
    ASSERT_EQ(quit.exitCode, 0) << quit.err;
    const std::vector<json> before = Lines(quitTrace);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back()["ev"], "end");
    EXPECT_EQ(before.back()["quit"], true);
    EXPECT_EQ(before.back()["wave"], 3);
    // Points into before, which must stay unchanged while the pointer is in use further down.
    const json* waveThree = nullptr;
    for (const json& line : before)
        if (line["ev"] == "wave" && line["wave"] == 3) waveThree = &line;
    ASSERT_NE(waveThree, nullptr) << "seed 2 no longer clears wave 3 of chapter 1; pick a seed that does";
    EXPECT_EQ(before.back()["save_sha256"], engine::Sha256Hex(StoredDocument(data.Path())));

    // The resumed run stops after its first wave: what matters is where and with what it started.
    RunResult resume = Run(
        data.Path(), {"--resume", "--seed", "2", "--quit-after-wave", "4", "--trace", resumeTrace.string()});
    ASSERT_EQ(resume.exitCode, 0) << resume.err;
    const std::vector<json> after = Lines(resumeTrace);
    ASSERT_FALSE(after.empty());
    const json& start = after.front();
    ASSERT_EQ(start["ev"], "start");
    EXPECT_EQ(start["chapter"], 1);
    EXPECT_EQ(start["wave"], 4);
    for (const char* key : {"coin", "gold", "level"}) EXPECT_EQ(start[key], (*waveThree)[key]) << key;
    // If wave 3 had ended at level 1, the loop above would also pass for a tower reset to its
    // start; this line rules that out.
    EXPECT_NE(start["level"], 1) << "a resumed tower keeps the levels it had gained";

    // Starting a chapter over an interrupted one declines the lobby's offer to continue: wave 1 afresh.
    const auto freshTrace = scratch.Path() / "fresh.jsonl";
    // Reuses the folder the resumed run has just written, so the start at wave 1 is checked
    // against a used save, not an empty one.
    RunResult fresh = Run(data.Path(), {"--chapter", "1", "--seed", "2", "--quit-after-wave", "1", "--trace",
                                        freshTrace.string()});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    const std::vector<json> again = Lines(freshTrace);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front()["ev"], "start");
    EXPECT_EQ(again.front()["wave"], 1);
    EXPECT_EQ(again.front()["level"], 1);
    EXPECT_EQ(again.front()["coin"], before.front()["coin"]);
}

}  // namespace
