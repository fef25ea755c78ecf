// The starhold binary from the outside: exit codes, messages, and what it leaves in the data folder.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace {

using testkit::HeadlessEnvironment;
using testkit::ReadBytes;
using testkit::RunResult;
using testkit::TempFolder;

// Width and height from a PNG file's header; zeros when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
    std::string b = ReadBytes(file);
    if (b.size() < 24 || b.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

class StarholdMainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        binary = testkit::StarholdBinary();
        // A missing program fails: a partial build must not pass by testing nothing.
        ASSERT_TRUE(!binary.empty() && std::filesystem::exists(binary))
            << "no starhold binary at " << binary << " (build the starhold target)";
    }

    pid_t Start(const std::vector<std::string>& args, std::optional<std::vector<std::string>> env = {}) {
        return testkit::StartProcess(binary, args, scratch.Path(), env);
    }

    RunResult Finish(pid_t pid) { return testkit::FinishProcess(pid, scratch.Path()); }

    RunResult Exec(const std::vector<std::string>& args, std::optional<std::vector<std::string>> env = {}) {
        return Finish(Start(args, std::move(env)));
    }

    std::filesystem::path binary;
    TempFolder scratch;
    TempFolder data;
};

TEST_F(StarholdMainTest, HeadlessFramesRunQuitCleanlyAndLeaveAStore) {
    auto r = Exec({"--headless", "--frames", "120", "--data-dir", data.Path().string(), "--seed", "7",
                   "--clock", "2026-12-18T09:00:00+09:00", "--step", "1/30"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / engine::Prefs::kFileName));

    auto s = Exec({"--headless", "--seconds", "0.5", "--data-dir", data.Path().string()});
    EXPECT_EQ(s.exitCode, 0) << s.err;
}

TEST_F(StarholdMainTest, HelpListsTheOptions) {
    auto r = Exec({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option :
         {"--headless", "--data-dir", "--frames", "--seconds", "--step", "--clock", "--seed", "--screenshot"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST_F(StarholdMainTest, BadOptionsExitWithTwoAndOneLine) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--warp"}, std::vector<std::string>{"--frames", "many"},
          std::vector<std::string>{"--step", "1/0"},
          // Bounded, headless and in the test's folder, so a binary that wrongly runs them ends soon.
          std::vector<std::string>{"--step", "1e9", "--frames", "0"},
          std::vector<std::string>{"--step", "1e-300", "--frames", "0"},
          std::vector<std::string>{"--seconds", "1e308"}}) {
        std::vector<std::string> run = args;
        run.insert(run.end(), {"--headless", "--data-dir", data.Path().string()});
        auto r = Exec(run);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(StarholdMainTest, StartUpErrorsExitWithOneAndTouchNothing) {
    std::ofstream(data.Path() / "file") << "x";
    auto r = Exec({"--headless", "--frames", "1", "--data-dir", (data.Path() / "file" / "sub").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("data folder"), std::string::npos) << r.err;

    const std::string foreign = "not a preference store\n";
    std::ofstream(data.Path() / engine::Prefs::kFileName) << foreign;
    auto f = Exec({"--headless", "--frames", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_NE(f.err.find("preference store"), std::string::npos) << f.err;
    EXPECT_EQ(ReadBytes(data.Path() / engine::Prefs::kFileName), foreign);
}

TEST_F(StarholdMainTest, AnEndlessHeadlessRunStopsCleanlyOnSigterm) {
    pid_t pid = Start({"--headless", "--data-dir", data.Path().string()});
    ASSERT_GT(pid, 0);
    // Wait until start-up has made the store, so the signal lands in the frame loop.
    for (int i = 0; i < 200 && !std::filesystem::exists(data.Path() / engine::Prefs::kFileName); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGTERM);
    auto r = Finish(pid);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(StarholdMainTest, AHeadlessScreenshotIsAPngOfTheScreenSize) {
    auto shot = scratch.Path() / "lobby.png";
    auto r = Exec(
        {"--headless", "--seconds", "2", "--data-dir", data.Path().string(), "--screenshot", shot.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080u, 1920u));
    EXPECT_FALSE(std::filesystem::exists(shot.string() + ".part"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / engine::Prefs::kFileName));
}

TEST_F(StarholdMainTest, WithoutADisplayTheGameRunsHeadless) {
    auto shot = scratch.Path() / "shot.png";
    auto r = Exec({"--frames", "5", "--data-dir", data.Path().string(), "--screenshot=" + shot.string()},
                  HeadlessEnvironment());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080u, 1920u));
}

TEST_F(StarholdMainTest, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
    auto fresh = data.Path() / "fresh";
    for (const auto& shot : {scratch.Path() / "no" / "such" / "x.png", scratch.Path()}) {
        SCOPED_TRACE(shot.string());
        auto r = Exec(
            {"--headless", "--frames", "1", "--data-dir", fresh.string(), "--screenshot", shot.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("screenshot"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(std::filesystem::exists(fresh)) << "nothing is made for a refused run";
    }
}

// The store as a run left it, read and closed again.
struct StoreReading {
    std::string token;
    std::string document;
    // Written by the quit save alone (and once a minute), so it shows that the quit save ran.
    std::string sessionSeconds;
};

StoreReading ReadStore(const std::filesystem::path& dataDir) {
    StoreReading s;
    engine::Prefs::Open(dataDir);
    s.token = engine::Prefs::GetString("player_token", "");
    s.document = engine::Prefs::GetString("myGameData_enterLobby_" + s.token, "");
    s.sessionSeconds = engine::Prefs::GetString("SessionTimeSeconds", "");
    engine::Prefs::Close();
    return s;
}

// Every target lies in the test's own folders (a device is checked in the view's tests alone), so a
// binary that wrongly accepts one replaces nothing outside them.
TEST_F(StarholdMainTest, AScreenshotOntoTheStoreOrOntoWhatIsNoFileIsRefusedAndTouchesNothing) {
    // Long enough to reach the lobby, so the store holds a token and a document.
    auto made = Exec({"--headless", "--seconds", "10", "--data-dir", data.Path().string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const auto store = data.Path() / engine::Prefs::kFileName;
    const std::string storeBytes = ReadBytes(store);
    const StoreReading before = ReadStore(data.Path());
    ASSERT_FALSE(before.token.empty());
    ASSERT_FALSE(before.document.empty());

    const auto fifo = scratch.Path() / "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const auto linkToStore = scratch.Path() / "link.png";
    std::filesystem::create_symlink(store, linkToStore);
    const auto linkToData = scratch.Path() / "data";
    std::filesystem::create_directory_symlink(data.Path(), linkToData);
    const auto blocked = scratch.Path() / "blocked.png";
    std::filesystem::create_directory(blocked.string() + ".part");

    const std::filesystem::path targets[] = {
        store,
        data.Path() / "prefs.db-wal",
        data.Path() / "prefs.db-shm",
        data.Path() / "prefs.db-journal",
        linkToData / engine::Prefs::kFileName,
        data.Path() / ".." / data.Path().filename() / engine::Prefs::kFileName,
        linkToStore,
        fifo,
        blocked,
    };
    for (const auto& shot : targets) {
        SCOPED_TRACE(shot.string());
        auto r = Exec({"--headless", "--frames", "1", "--data-dir", data.Path().string(), "--screenshot",
                       shot.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("screenshot"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(ReadBytes(store), storeBytes);
    const StoreReading after = ReadStore(data.Path());
    EXPECT_EQ(after.token, before.token);
    EXPECT_EQ(after.document, before.document);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(linkToStore));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.db-journal"));
}

TEST_F(StarholdMainTest, AScreenshotReplacesARegularFileWhole) {
    auto shot = scratch.Path() / "old.png";
    testkit::WriteBytes(shot, "an older picture");
    auto r = Exec(
        {"--headless", "--frames", "2", "--data-dir", data.Path().string(), "--screenshot", shot.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080u, 1920u));
    EXPECT_FALSE(std::filesystem::exists(shot.string() + ".part"));
}

// A closed terminal and a stop request both end an endless run with the quit save.
TEST_F(StarholdMainTest, AHangupOrTerminateEndsTheRunWithTheQuitSave) {
    for (int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        TempFolder folder;
        pid_t pid = Start({"--headless", "--data-dir", folder.Path().string()});
        ASSERT_GT(pid, 0);
        // Wait until the run has stored its document, however slow the machine is today.
        for (int i = 0; i < 400; ++i) {
            if (std::filesystem::exists(folder.Path() / engine::Prefs::kFileName) &&
                !ReadStore(folder.Path()).document.empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        kill(pid, sig);
        auto r = Finish(pid);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const StoreReading s = ReadStore(folder.Path());
        EXPECT_FALSE(s.document.empty());
        EXPECT_FALSE(s.sessionSeconds.empty()) << "no quit save";
    }
}

// `starhold --dump | head`: the reader is gone before the dump, which is then a failed write.
TEST_F(StarholdMainTest, AClosedOutputPipeStillEndsWithTheQuitSave) {
    pid_t pid = testkit::StartProcessWithClosedOutput(
        binary, {"--headless", "--frames", "30", "--data-dir", data.Path().string(), "--dump"},
        scratch.Path(), HeadlessEnvironment());
    ASSERT_GT(pid, 0);
    auto r = Finish(pid);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(ReadStore(data.Path()).sessionSeconds.empty()) << "no quit save";
}

// SDL's offscreen video driver gives a window without a display server: the window's loop, drawing and
// quit path run for real.
class StarholdWindowTest : public StarholdMainTest {
  protected:
    std::vector<std::string> WindowEnvironment() {
        // The display libraries keep allocations past exit, which the leak check would count.
        return HeadlessEnvironment(
            {"DISPLAY=:199", "SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"});
    }
};

TEST_F(StarholdWindowTest, AWindowRunDrawsAtItsOwnSizeAndQuitsCleanly) {
    auto shot = scratch.Path() / "window.png";
    auto r = Exec({"--frames", "20", "--data-dir", data.Path().string(), "--screenshot", shot.string()},
                  WindowEnvironment());
    if (r.err.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no offscreen video here: " << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto [w, h] = PngSize(shot);
    EXPECT_GT(w, 0u);
    // The window keeps the portrait shape of the phone screen.
    EXPECT_NEAR(static_cast<double>(h) / w, 1920.0 / 1080.0, 0.02) << w << "x" << h;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / engine::Prefs::kFileName));
}

TEST_F(StarholdWindowTest, AnEndlessWindowRunStopsCleanlyOnSigterm) {
    auto shot = scratch.Path() / "window.png";
    pid_t pid =
        Start({"--data-dir", data.Path().string(), "--screenshot", shot.string()}, WindowEnvironment());
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 200 && !std::filesystem::exists(data.Path() / engine::Prefs::kFileName); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    auto r = Finish(pid);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(PngSize(shot).first, 0u) << r.err;
}

}  // namespace
