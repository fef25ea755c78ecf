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
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Prefs.h"

extern char** environ;

namespace {

// The binary sits in the build folder, one level above the test executables.
std::filesystem::path BinaryPath() {
    std::error_code ec;
    auto self = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path().parent_path() / "starhold";
}

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starhold-main-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class StarholdMainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        binary = BinaryPath();
        if (binary.empty() || !std::filesystem::exists(binary))
            GTEST_SKIP() << "no starhold binary beside the tests";
    }

    // Starts the binary with the arguments (no shell); output goes to files in the scratch folder.
    pid_t Start(const std::vector<std::string>& args) {
        std::vector<char*> argv;
        std::string program = binary.string();
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (scratch.Path() / "out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, (scratch.Path() / "err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    RunResult Finish(pid_t pid) {
        RunResult r;
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        r.out = ReadFile(scratch.Path() / "out");
        r.err = ReadFile(scratch.Path() / "err");
        return r;
    }

    RunResult Exec(const std::vector<std::string>& args) { return Finish(Start(args)); }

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
         {"--headless", "--data-dir", "--frames", "--seconds", "--step", "--clock", "--seed"})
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
    EXPECT_EQ(ReadFile(data.Path() / engine::Prefs::kFileName), foreign);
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

}  // namespace
