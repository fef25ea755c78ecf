// The starhold binary from the outside: exit codes, messages, and what it leaves in the data folder.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
        if (binary.empty() || !std::filesystem::exists(binary))
            GTEST_SKIP() << "no starhold binary beside the tests";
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
          std::vector<std::string>{"--step", "1/0"}}) {
        auto r = Exec(args);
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
