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

#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace {

using testkit::RunResult;
using testkit::TempFolder;

class BootDumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A missing program fails: a partial build must not pass by testing nothing.
        ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary()))
            << "no starhold binary at " << testkit::StarholdBinary() << " (build the starhold target)";
    }

    RunResult Exec(const std::vector<std::string>& args) {
        return testkit::FinishProcess(testkit::StartProcess(testkit::StarholdBinary(), args, scratch.Path(),
                                                            testkit::HeadlessEnvironment()),
                                      scratch.Path());
    }

    // The player of these runs has the tutorials behind them, so start-up goes to the lobby.
    RunResult Boot(const std::string& clock) {
        return Exec({"--headless", "--data-dir", data.Path().string(), "--seconds", "10", "--clock", clock,
                     "--tutorial-skip", "--dump"});
    }

    // The store as the run left it (read, then closed again).
    struct Stored {
        std::string token, version, language, document;
    };
    Stored ReadStore() {
        Stored s;
        engine::Prefs::Open(data.Path());
        s.token = engine::Prefs::GetString("player_token", "");
        s.version = engine::Prefs::GetString("AppVersionCode", "");
        s.language = engine::Prefs::GetString("Selected_eLanguageType", "");
        s.document = engine::Prefs::GetString("myGameData_enterLobby_" + s.token, "");
        engine::Prefs::Close();
        return s;
    }

    TempFolder scratch;
    TempFolder data;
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
