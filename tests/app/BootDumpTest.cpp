// The game booted by the binary: a fresh data folder reaches the lobby, the store holds the player's
// entries, a second run keeps them, and a clock set before the last visit stops behind the quit box.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Prefs.h"

extern char** environ;

namespace {

std::filesystem::path Binary() {
    std::error_code ec;
    auto self = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path().parent_path() / "starhold";
}

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starhold-boot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

// Without a display, so the run is headless whatever the machine.
std::vector<std::string> HeadlessEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0) continue;
        env.push_back(entry);
    }
    return env;
}

class BootDumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(Binary())) GTEST_SKIP() << "no starhold binary beside the tests";
        if (Exec({"--help"}).out.find("--dump") == std::string::npos)
            GTEST_SKIP() << "this starhold binary has no --dump yet";
    }

    RunResult Exec(std::vector<std::string> args) {
        std::string program = Binary().string();
        std::vector<char*> argv{program.data()};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = HeadlessEnvironment();
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (scratch.path / "out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, (scratch.path / "err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        RunResult r;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        r.out = Slurp(scratch.path / "out");
        r.err = Slurp(scratch.path / "err");
        return r;
    }

    RunResult Boot(const std::string& clock) {
        return Exec(
            {"--headless", "--data-dir", data.path.string(), "--seconds", "10", "--clock", clock, "--dump"});
    }

    // The store as the run left it (read, then closed again).
    struct Stored {
        std::string token, version, language, document;
    };
    Stored ReadStore() {
        Stored s;
        engine::Prefs::Open(data.path);
        s.token = engine::Prefs::GetString("player_token", "");
        s.version = engine::Prefs::GetString("AppVersionCode", "");
        s.language = engine::Prefs::GetString("Selected_eLanguageType", "");
        s.document = engine::Prefs::GetString("myGameData_enterLobby_" + s.token, "");
        engine::Prefs::Close();
        return s;
    }

    Folder scratch;
    Folder data;
};

TEST_F(BootDumpTest, AFreshInstallStandsInTheLobbyAndASecondRunKeepsThePlayer) {
    RunResult first = Boot("2026-12-18T12:00:00+09:00");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("scene: Lobby\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("popup: Lobby\n"), std::string::npos) << first.out;

    Stored a = ReadStore();
    EXPECT_TRUE(std::regex_match(a.token, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
        << a.token;
    EXPECT_EQ(a.version, "1.0.0.28");
    EXPECT_FALSE(a.language.empty());
    const auto docA = nlohmann::json::parse(a.document);
    EXPECT_EQ(docA.size(), 27u);

    RunResult second = Boot("2026-12-19T08:00:00+09:00");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("popup: Lobby\n"), std::string::npos) << second.out;
    Stored b = ReadStore();
    EXPECT_EQ(b.token, a.token);
    const auto docB = nlohmann::json::parse(b.document);
    EXPECT_EQ(docB.size(), 27u);
    EXPECT_EQ(docB["migrationVersions"], docA["migrationVersions"]);
    EXPECT_NE(docB["lastConnectDay"], docA["lastConnectDay"]);
}

TEST_F(BootDumpTest, AClockBeforeTheLastVisitShowsTheQuitBox) {
    ASSERT_EQ(Boot("2026-12-18T12:00:00+09:00").exitCode, 0);
    RunResult early = Boot("2026-12-17T12:00:00+09:00");
    ASSERT_EQ(early.exitCode, 0) << early.err;
    EXPECT_EQ(early.out.find("scene: Lobby\n"), std::string::npos) << early.out;
    EXPECT_NE(early.out.find("popup: Common\n"), std::string::npos) << early.out;
    EXPECT_NE(early.out.find("The device clock is earlier than your last visit."), std::string::npos)
        << early.out;
}

}  // namespace
