// A fresh install meets the basic battle tutorial: the game starts in chapter 0 with the tutorial
// running, the committed script plays it to its end and back to the lobby with the tutorial recorded,
// and a picture taken mid-step shows the talk box, the finger and the spotlighted control.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;
using testkit::ShippedScriptRun;

const std::filesystem::path kScript =
    std::filesystem::path(STARHOLD_SOURCE_DIR) / "tests/scripts/tutorial_basic.txt";

// Runs the game headless on the run's fresh data folder with the tutorials as a new player has them
// (no --tutorial-skip).
void RunAsNewPlayer(ShippedScriptRun& run, const std::vector<std::string>& options) {
    std::vector<std::string> args{"--headless", "--data-dir", run.data.Path().string()};
    args.insert(args.end(), options.begin(), options.end());
    run.result = testkit::FinishProcess(
        testkit::StartProcess(testkit::StarholdBinary(), args, run.scratch.Path(),
                              testkit::HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"})),
        run.scratch.Path());
}

// The stored entry of the basic battle tutorial (type 1); null when there is none.
nlohmann::json BasicEntry(const ShippedScriptRun& run) {
    const auto doc = nlohmann::json::parse(run.StoredDocument());
    for (const auto& entry : doc["tutorials"])
        if (entry["tutoType"].get<int>() == 1) return entry;
    return nullptr;
}

class TutorialBasicScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    }
    ShippedScriptRun run{ShippedScriptRun::NoScript{}};
};

TEST_F(TutorialBasicScriptTest, AFreshInstallStartsInTheTutorialChapterWithTheTutorialRunning) {
    RunAsNewPlayer(run, {"--seconds", "8", "--dump"});
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("scene: Stage00_Tutorial\npopup: Ingame\n", 0), 0u) << r.out.substr(0, 400);
    // The greeting of step 0 stands over the battle, waiting for its tap.
    EXPECT_NE(r.out.find("StoryBoard/TalkBoxObj/TalkLabel Label \"Commander, the station is under attack!"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("StoryBoard/PressBtn"), std::string::npos);
    const nlohmann::json entry = BasicEntry(run);
    ASSERT_FALSE(entry.is_null());
    EXPECT_FALSE(entry["isEnd"].get<bool>());
}

TEST_F(TutorialBasicScriptTest, TheCommittedScriptPlaysTheTutorialToItsEndAndBackToTheLobby) {
    RunAsNewPlayer(run, {"--script", kScript.string(), "--dump"});
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0) << r.err;
    EXPECT_EQ(r.out.rfind("scene: Lobby\npopup: Lobby\n", 0), 0u) << r.out.substr(0, 400);

    const nlohmann::json entry = BasicEntry(run);
    ASSERT_FALSE(entry.is_null());
    EXPECT_TRUE(entry["isEnd"].get<bool>());

    // Recorded once: one analytics line and one attribution line.
    const std::string log = testkit::ReadBytes(run.data.Path() / "analytics.jsonl");
    int analytics = 0;
    int attribution = 0;
    size_t from = 0;
    while (from < log.size()) {
        const size_t end = log.find('\n', from);
        const std::string line = log.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? log.size() : end + 1;
        if (line.empty()) continue;
        const auto event = nlohmann::json::parse(line);
        if (event["event"] != "IngameTutorial_End_TT_IngameBasic") continue;
        if (event["service"] == "analytics") ++analytics;
        if (event["service"] == "attribution") ++attribution;
    }
    EXPECT_EQ(analytics, 1) << log;
    EXPECT_EQ(attribution, 1) << log;
    // Every step ran, in order, up to the end step; the step machine logs each start.
    for (int step = 0; step <= 33; ++step)
        EXPECT_NE(r.err.find("StartStory Step : " + std::to_string(step) + "\n"), std::string::npos) << step;
    EXPECT_NE(r.err.find("EndTuto = Tutorial"), std::string::npos);
}

// Step 7 asks for the first pick: the talk box, the finger and the first card's copy above the lock. The
// committed script's opening leads there.
TEST_F(TutorialBasicScriptTest, AScreenshotMidStepShowsTheTalkBoxTheFingerAndTheSpotlightedCopy) {
    const std::string shipped = testkit::ReadBytes(kScript);
    const std::string firstPick = "tap StoryBoard/CloneObjectPanel/ClonePos/Card(Clone)/btn\n";
    const size_t cut = shipped.find(firstPick);
    ASSERT_NE(cut, std::string::npos);
    const std::filesystem::path script = run.scratch.Path() / "first_pick.txt";
    testkit::WriteBytes(script,
                        shipped.substr(0, cut) +
                            "expect-text StoryBoard/TalkBoxObj/TalkLabel Pick this card to power up your "
                            "gatling.\n"
                            "expect-visible StoryBoard/CloneObjectPanel/TouchPoint/TouchPointImg\n"
                            "expect-text StoryBoard/CloneObjectPanel/ClonePos/Card(Clone)/btn/title Gatling\n"
                            "expect-visible StoryBoard/StoryBoardLockObj/Lock\n"
                            "expect-visible PopupPickSkill/Board/grid/Card/btn\n");
    RunAsNewPlayer(run, {"--script", script.string(), "--screenshot", run.shot.string()});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    EXPECT_TRUE(run.ShotIsPng());
}

// The first press on the spotlighted card falls into the talk box's input lock: it picks, and the lock
// swallows its advance. The second press only advances; the offer gives its one level, so the next offer
// shows the gatling at two stars, not three.
TEST_F(TutorialBasicScriptTest, ASecondPressOnTheSpotlightedCardAdvancesWithoutASecondPick) {
    const std::string shipped = testkit::ReadBytes(kScript);
    const std::string lockOver = "wait 2.5\ntap StoryBoard/CloneObjectPanel/ClonePos/Card(Clone)/btn\n";
    const size_t cut = shipped.find(lockOver);
    ASSERT_NE(cut, std::string::npos);
    const std::string stars = "PopupPickSkill/Board/grid/Card/btn/lvList/";
    const std::filesystem::path script = run.scratch.Path() / "double_press.txt";
    testkit::WriteBytes(script, shipped.substr(0, cut) +
                                    "wait 0.3\n"
                                    "tap StoryBoard/CloneObjectPanel/ClonePos/Card(Clone)/btn\n"
                                    "wait 1\n"
                                    "tap StoryBoard/CloneObjectPanel/ClonePos/Card(Clone)/btn\n"
                                    "wait 3\n"
                                    "tap StoryBoard/PressBtn\n"
                                    "wait 2.5\n"
                                    "tap StoryBoard/PressBtn\n"
                                    "until PickSkill 30\n"
                                    "wait 1.5\n"
                                    "expect-text PopupPickSkill/Board/grid/Card/btn/title Gatling\n"
                                    "expect-visible " +
                                    stars +
                                    "starBG[1]/star\n"
                                    "expect-hidden " +
                                    stars + "starBG[2]/star\n");
    RunAsNewPlayer(run, {"--script", script.string()});
    EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
}

}  // namespace
