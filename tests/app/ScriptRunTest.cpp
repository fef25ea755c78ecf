// Scripted runs of the binary: a fresh data folder each, driven through --script.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace {

using testkit::RunResult;
using testkit::TempFolder;

// Plays short scripts through the binary in child processes and judges each run by its exit code,
// its output and what it leaves in the data folder. Play writes the script, starts the program and
// waits for it; StoreHoldsAPlayer then reads the store from this process. Runs within one test
// share the data folder, so a later run meets the player an earlier one saved. The tests tell
// apart exit code 0 for a script played to its end, 3 for one that failed or was cut short, and 2
// for one refused at the start.
class ScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A missing program fails: a partial build must not pass by testing nothing.
        ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary()))
            << "no starhold binary at " << testkit::StarholdBinary() << " (build the starhold target)";
    }

    // Runs the script headless on the data folder, the device clock at `clock`, for a player whose
    // tutorials are behind them (the scripts start in the lobby).
    RunResult Play(const std::string& script, const std::string& clock = "2026-12-18T12:00:00+09:00",
                   const std::vector<std::string>& extra = {}) {
        // The name is fixed, so a second Play in the same test replaces the first one's script.
        const auto file = scratch.Path() / "run.script";
        testkit::WriteBytes(file, script);
        std::vector<std::string> args = {"--headless",         "--tutorial-skip", "--data-dir",
                                         data.Path().string(), "--clock",         clock,
                                         "--script",           file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // Start and finish form one expression, so Play returns only once the child has ended and
        // its quit save is over.
        return testkit::FinishProcess(testkit::StartProcess(testkit::StarholdBinary(), args, scratch.Path(),
                                                            testkit::HeadlessEnvironment()),
                                      scratch.Path());
    }

    // The document's key is built from the stored token: token T is looked up as
    // myGameData_enterLobby_T. Both must be non-empty, so a store holding a token without its
    // document does not count.
    bool StoreHoldsAPlayer() {
        if (!std::filesystem::exists(data.Path() / engine::Prefs::kFileName)) return false;
        engine::Prefs::Open(data.Path());
        const std::string token = engine::Prefs::GetString("player_token", "");
        const bool stored =
            !token.empty() && !engine::Prefs::GetString("myGameData_enterLobby_" + token, "").empty();
        // The answer is already in a local, so the store can be closed before returning and the
        // next Open starts afresh.
        engine::Prefs::Close();
        return stored;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees another's script or
    // player.
    TempFolder scratch;
    TempFolder data;
};

// Both tabs' Select marks are checked before and after the tap, so the test sees the mark move and
// not just appear on the shop.
TEST_F(ScriptRunTest, ALobbyTabTappedShowsItsPageAndTheRunEndsAfterTheLastLine) {
    const auto shot = scratch.Path() / "shop.png";
    RunResult r = Play(
        "# the lobby opens on its main page, once the loading screen has gone\n"
        "until Lobby 10\n"
        "wait 1\n"
        "expect-visible PopupLobby/Board/Pager/grid/Page_Main\n"
        "expect-visible PopupLobby/Board/Tab_Main/Tab/Button/Select\n"
        "expect-hidden PopupLobby/Board/Tab_Shop/Tab/Button/Select\n"
        "tap PopupLobby/Board/Tab_Shop\n"
        "wait 0.5\n"
        "expect-visible PopupLobby/Board/Tab_Shop/Tab/Button/Select\n"
        "expect-text PopupLobby/Board/Pager/grid/Page_Shop/Title Shop\n"
        "expect-hidden PopupLobby/Board/Tab_Main/Tab/Button/Select\n"
        "screenshot " +
            shot.string() + "\n",
        "2026-12-18T12:00:00+09:00", {"--dump"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // These eight bytes open any PNG file, so a picture is recognised without decoding it.
    EXPECT_EQ(testkit::ReadBytes(shot).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(r.err.find("script:"), std::string::npos) << r.err;
    // The dump at exit is the frame the last line saw, and the run quit cleanly with its save.
    EXPECT_NE(r.out.find("scene: Lobby\npopup: Lobby\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("PopupLobby/Board/Pager/grid/Page_Shop/Title Label \"Shop\""), std::string::npos)
        << r.out;
    EXPECT_TRUE(StoreHoldsAPlayer());
}

// The blank second line still counts, which is why the failing tap is reported as script:3.
TEST_F(ScriptRunTest, AFailedLineExitsThreeNamingItAfterAQuitThatSaves) {
    RunResult r = Play(
        "until Lobby 10\n"
        "\n"
        "tap PopupLobby/Board/Tab_Shopp\n"
        "dump\n");
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("script:3: PopupLobby/Board/Tab_Shopp not found\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("scene:"), std::string::npos) << "the line after the failed one ran";
    EXPECT_TRUE(StoreHoldsAPlayer());

    // This run starts at noon, when no day change brings up the Common popup, so the wait runs
    // out; the message repeats the limit given in the script.
    RunResult late = Play("until Common 0.5\n");
    EXPECT_EQ(late.exitCode, 3);
    EXPECT_NE(late.err.find("script:1: until Common: not reached in 0.5 s"), std::string::npos) << late.err;

    // A budget that ends the run first leaves the script short of its end.
    RunResult cut = Play("wait 5\n", "2026-12-18T12:00:00+09:00", {"--frames", "10"});
    // Ten frames are over before the five seconds of the wait, and an unfinished script counts as
    // a failure, not as a clean end.
    EXPECT_EQ(cut.exitCode, 3);
    EXPECT_NE(cut.err.find("script:1: the run ended before this line was done"), std::string::npos)
        << cut.err;
}

// In the first case a valid line precedes the unknown command, yet no store appears: the script is
// checked as a whole before its first line runs.
TEST_F(ScriptRunTest, ABadScriptIsRefusedWithTwoBeforeAnythingIsMade) {
    struct Case {
        std::string script;
        std::string err;
    };
    // The screenshot case names a store file that does not exist yet, so the refusal has to go by
    // the path and not by what is on disk.
    const Case cases[] = {
        {"until Lobby 10\nfly PopupLobby\n", "script:2: unknown command \"fly\"\n"},
        {"wait soon\n",
         "script:1: bad S \"soon\" for wait (expected a number of seconds from 0 to 31536000)\n"},
        {"screenshot " + (data.Path() / engine::Prefs::kFileName).string() + "\n",
         "script:1: cannot write the screenshot " + (data.Path() / engine::Prefs::kFileName).string() + ": " +
             (data.Path() / engine::Prefs::kFileName).string() + " is a file of the preference store\n"},
    };
    for (const Case& c : cases) {
        RunResult r = Play(c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        // The whole error output is compared, so one extra line of logging fails the case.
        EXPECT_EQ(r.err, c.err) << c.script;
        EXPECT_FALSE(std::filesystem::exists(data.Path() / engine::Prefs::kFileName)) << c.script;
    }
    // Play would write a script file first, so this run is put together by hand with a path that
    // was never created.
    RunResult missing =
        testkit::FinishProcess(testkit::StartProcess(testkit::StarholdBinary(),
                                                     {"--headless", "--data-dir", data.Path().string(),
                                                      "--script", (scratch.Path() / "none.script").string()},
                                                     scratch.Path(), testkit::HeadlessEnvironment()),
                               scratch.Path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.script"), std::string::npos) << missing.err;
}

// The first run stores a player at noon; the second starts three seconds before midnight of the
// same day at the same offset, so the box comes up well within the ten seconds allowed.
TEST_F(ScriptRunTest, TheDayChangeBoxOfARunPastMidnightRestartsIntoTheLobby) {
    ASSERT_EQ(Play("until Lobby 10\nwait 1\n").exitCode, 0);
    // The wait for GameStarter must come before the one for Lobby: the lobby is already up behind
    // the box, and waiting for it alone could be met before the restart.
    RunResult r = Play(
        "until Common 10\n"
        "expect-text PopupCommon/Board/MainText A new day has begun. The game restarts to refresh the daily "
        "content.\n"
        "tap PopupCommon/Board/OneButton/OkBtn\n"
        "until scene:GameStarter 5\n"
        "until Lobby 20\n"
        "wait 1\n"
        "expect-hidden PopupCommon\n"
        "expect-visible PopupLobby/Board/Pager/grid/Page_Main\n",
        "2026-12-18T23:59:57+09:00", {"--dump"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With position 0, rfind matches only at the very start of the output, so the dump must open
    // with these lines.
    EXPECT_EQ(r.out.rfind("scene: Lobby\npopup: Lobby\nPopupLobby/", 0), 0u) << r.out;
}

TEST_F(ScriptRunTest, HelpListsTheScriptCommands) {
    RunResult r =
        testkit::FinishProcess(testkit::StartProcess(testkit::StarholdBinary(), {"--help"}, scratch.Path(),
                                                     testkit::HeadlessEnvironment()),
                               scratch.Path());
    EXPECT_EQ(r.exitCode, 0);
    // Each usage is sought with two spaces before it and one after, so the option --dump cannot
    // stand in for the command dump.
    for (const char* command :
         {"wait S", "frames N", "tap PATH", "hold PATH S", "drag PATH DX DY", "back", "tap? PATH",
          "until WHAT S", "expect-text PATH TEXT", "expect-visible PATH", "expect-hidden PATH",
          "clock ISO-DATE", "dump", "screenshot FILE.png", "quit"})
        EXPECT_NE(r.out.find("  " + std::string(command) + " "), std::string::npos) << command;
}

}  // namespace
