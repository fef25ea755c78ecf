// The mining base on the game manager: its bonuses, what the robots earn in a span, and the robots'
// offline time across pauses, resumes, battles and loads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/IngameData.h"
#include "data/save/EnterLobbyData.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/startup/GameStarter.h"
#include "testkit/framework/GameManagerTestFixture.h"
#include "testkit/save/SaveTestFixture.h"

using DLL_Datatables::cRandomReward;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eItemType;

namespace {

int g_possibleCalls = 0;

class OffRewardListener : public GameNotification {
  public:
    void OnPossibleRobotOffReward() override { ++g_possibleCalls; }
};

// Begins each test with a player, an open and freshly initialised mining base and a listener for
// the reward broadcast.
class GameManagerMiningTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        g_possibleCalls = 0;
        GameManager& gm = Manager();
        gm.player->token = "tok";
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->clearChapterList = {1, 12};
        gm.enterLobby->buildInfo->Init();
        engine::GameObject::Create("Contents")->AddComponent<OffRewardListener>();
    }
    static SpaceBuildInfo& Base() { return *Manager().enterLobby->buildInfo; }
    static void PlaceRobot(int32_t slot, eItemType type, CollectType ore) {
        // at() throws for a slot outside the list, so a wrong slot number fails the test instead
        // of writing past the end.
        Base().robotList->at(static_cast<size_t>(slot)).robotType = type;
        Base().robotList->at(static_cast<size_t>(slot)).resourceType = ore;
    }
    // Keeps the rows in their order, so comparing the result also checks that dollars come first.
    static std::vector<std::pair<eItemType, float>> Rows(const std::vector<cRandomReward>& rows) {
        std::vector<std::pair<eItemType, float>> out;
        for (const cRandomReward& r : rows) out.emplace_back(r.ItemType, r.ItemValue);
        return out;
    }
};

TEST_F(GameManagerMiningTest, OneCommonTinRobotEarnsItsTripsOverTwoHours) {
    // Only whole trips pay: 7200 / 29.86 is about 241.1, so 241 count. That keeps 241 * 5 = 1205
    // tin, and 15 dollars a trip make 3615.
    PlaceRobot(0, eItemType::IT_RobotCommon, CollectType::Tin);
    // 20 s mining and 394.4 / 40 = 9.86 s travel: 241 trips of 5 sold and 5 kept.
    EXPECT_EQ(Rows(Manager().GetBuildingOffReward(7200.0)),
              (std::vector<std::pair<eItemType, float>>{{eItemType::IT_Dollar, 3615.0f},
                                                        {eItemType::IT_Tin, 1205.0f}}));
    // An empty or negative span gives no rows at all, not rows with a value of zero.
    EXPECT_TRUE(Manager().GetBuildingOffReward(0.0).empty());
    EXPECT_TRUE(Manager().GetBuildingOffReward(-60.0).empty());
}

TEST_F(GameManagerMiningTest, RowsFollowTheOresFirstUseAndProductsDoNotWrap) {
    EXPECT_TRUE(Manager().GetBuildingOffReward(7200.0).empty()) << "no robots";
    Base().commandCenter->lv = 5;
    // Tungsten stands in the first slot, so its row must come before tin; the dollars of all
    // robots share row 0.
    PlaceRobot(0, eItemType::IT_RobotCommon, CollectType::Tungsten);
    PlaceRobot(1, eItemType::IT_RobotCommon, CollectType::Tin);
    PlaceRobot(2, eItemType::IT_RobotCommon, CollectType::Tin);
    const auto rows = Rows(Manager().GetBuildingOffReward(7200.0));
    // Fatal, because the rows are indexed next.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].first, eItemType::IT_Tungsten);
    EXPECT_EQ(rows[2].first, eItemType::IT_Tin);
    // Two robots on one ore share a row: 2 * 1205 = 2410. Setting the level alone has not sped
    // them up.
    EXPECT_EQ(rows[2].second, 2410.0f);

    // Leaves one tin robot, so the next amounts are trips times 15 and trips times 5.
    Base().RemoveRobot(0);
    Base().RemoveRobot(2);
    // 334896175 trips of 15 dollars is past 32 bits.
    const auto huge = Rows(Manager().GetBuildingOffReward(1.0e10));
    ASSERT_EQ(huge.size(), 2u);
    // 334896175 * 15 = 5023442625 is over 4294967295, the largest unsigned 32-bit value. The
    // comparison allows float rounding, as a float cannot hold ten digits exactly.
    EXPECT_FLOAT_EQ(huge[0].second, 5023442625.0f);
    EXPECT_FLOAT_EQ(huge[1].second, 1674480875.0f);
}

TEST_F(GameManagerMiningTest, RobotsWithoutARowOrAnOreAreSkippedWithALogLine) {
    // An item that is no robot, then a robot without an ore, then a valid one. The valid one
    // stands last, so its usual earnings show that a skipped slot does not end the loop.
    PlaceRobot(0, eItemType::IT_Stamina, CollectType::Tin);
    PlaceRobot(1, eItemType::IT_RobotCommon, CollectType::None);
    PlaceRobot(2, eItemType::IT_RobotCommon, CollectType::Tin);
    engine::LogCapture log;
    EXPECT_EQ(Rows(Manager().GetBuildingOffReward(7200.0)),
              (std::vector<std::pair<eItemType, float>>{{eItemType::IT_Dollar, 3615.0f},
                                                        {eItemType::IT_Tin, 1205.0f}}));
    EXPECT_TRUE(
        log.Contains("robot slot 0 (IT_Stamina on Tin) has no robot row, ratio or ore value; skipped"));
    EXPECT_TRUE(log.Contains("robot slot 1 (IT_RobotCommon on None)"));
}

TEST_F(GameManagerMiningTest, BonusesCountOnlyWhileTheBaseIsOpen) {
    Base().commandCenter->lv = 3;
    // Setting the level does not apply the bonuses by itself; this call works them out from the
    // buildings.
    Manager().SetConstructionBuff();
    EXPECT_FLOAT_EQ(Manager().GetPassiveValue(eEffectType::ET_Robot_MiningSpeed_Per), 0.04f);
    PlaceRobot(0, eItemType::IT_RobotCommon, CollectType::Tin);
    const auto faster = Rows(Manager().GetBuildingOffReward(7200.0));
    EXPECT_GT(faster[0].second, 3615.0f) << "mining bonuses shorten the trips";

    // The bonuses are not worked out again here: the open state of the base is checked when a
    // value is read.
    Manager().enterLobby->clearChapterList = {1, 11};
    EXPECT_EQ(Manager().GetPassiveValue(eEffectType::ET_Robot_MiningSpeed_Per), 0.0f);
    // Opened again first, so that the pending tutorial alone explains the next zero.
    Manager().enterLobby->clearChapterList = {1, 12};
    TutorialDesc pending;
    pending.tutoType = DLL_Datatables::eTutorialType::TT_OpenSpaceMining;
    Manager().enterLobby->tutorials.push_back(pending);
    EXPECT_EQ(Manager().GetPassiveValue(eEffectType::ET_Robot_MiningSpeed_Per), 0.0f);
}

TEST_F(GameManagerMiningTest, APauseIsCreditedOnceAtResume) {
    GameManager& gm = Manager();
    engine::AppEvents::SendPause(true);
    // Three hours are 10800 seconds; crediting both the stamp and quitTime would give 21600.
    engine::DeviceClock::Advance(3.0 * 3600.0);
    engine::AppEvents::SendPause(false);
    EXPECT_EQ(Base().offRewardTimeSec, 10800);
    EXPECT_EQ(Base().quitTime, engine::DateTime::MinValue());
    EXPECT_FALSE(engine::Prefs::HasKey(gm.ConvertKey("RobotPauseDate")));
    EXPECT_EQ(g_possibleCalls, 1);
    // Called directly, since a quit also credits a pause stamp if it finds one.
    gm.OnApplicationQuit();
    EXPECT_EQ(Base().offRewardTimeSec, 10800) << "the quit finds no stamp left to credit";
}

struct ResumeCase {
    const char* name;
    double pauseSec;
    // Seconds already in the save document before the pause; the time away is added to them.
    int32_t savedSec;
    int expectedCalls;
};

class GameManagerMiningResumeTest : public GameManagerMiningTest,
                                    public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(GameManagerMiningResumeTest, AResumeAnnouncesAPayableReward) {
    const ResumeCase& c = GetParam();
    Base().offRewardTimeSec = c.savedSec;
    engine::AppEvents::SendPause(true);
    engine::DeviceClock::Advance(c.pauseSec);
    engine::AppEvents::SendPause(false);
    EXPECT_EQ(g_possibleCalls, c.expectedCalls);
}

// Five seconds on an empty base stay silent. Twenty seconds on fifty make 70 and are announced
// once.
INSTANTIATE_TEST_SUITE_P(Cases, GameManagerMiningResumeTest,
                         ::testing::Values(ResumeCase{"FiveSeconds", 5.0, 0, 0},
                                           ResumeCase{"TwentySecondsOnFifty", 20.0, 50, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerMiningTest, ABattleBooksItsPlayTimeBeforeARestart) {
    GameManager& gm = Manager();
    // 1200.7 seconds; the fraction is dropped when they are booked.
    IngameData::Instance()->ingamePlayTime = 20.0 * 60.0 + 0.7;
    gm.RestartGame();
    EXPECT_EQ(IngameData::Instance()->ingamePlayTime, 0.0);
    // The restart books the time under the per-player key only; the save that follows moves it
    // into the document.
    EXPECT_EQ(gm.LoadInt("RobotOffRewardTimeSec", 0, true), 1200);
    gm.SaveEnterLobby();
    EXPECT_EQ(Base().offRewardTimeSec, 1200);
}

TEST_F(GameManagerMiningTest, AStampFromAClosedBaseIsConsumedWithoutCredit) {
    GameManager& gm = Manager();
    gm.enterLobby->clearChapterList = {1};
    engine::AppEvents::SendPause(true);
    // The stamp is written even while the base is closed, so the resume has to remove it without
    // paying.
    ASSERT_TRUE(engine::Prefs::HasKey(gm.ConvertKey("RobotPauseDate")));
    engine::DeviceClock::Advance(600.0);
    engine::AppEvents::SendPause(false);
    EXPECT_FALSE(engine::Prefs::HasKey(gm.ConvertKey("RobotPauseDate")));

    // The base opens later in the run: the old pause must not be paid then.
    gm.enterLobby->clearChapterList = {1, 12};
    // A stamp left over would be 1200 seconds old by now, and the quit would pay it to the newly
    // opened base.
    engine::DeviceClock::Advance(600.0);
    gm.OnApplicationQuit();
    EXPECT_EQ(Base().offRewardTimeSec, 0);
}

// A run that ends paused leaves both its quit time and its pause stamp; the next run pays it once.
class GameManagerMiningReloadTest : public savetest::SaveFixture {
  protected:
    void SetUp() override {
        savetest::SaveFixture::SetUp();
        // A static flag, so the tear-down has to clear it for the suites that follow.
        GameStarter::IsTutorialSkip = true;
    }
    void TearDown() override {
        GameStarter::IsTutorialSkip = false;
        savetest::SaveFixture::TearDown();
    }
};

TEST_F(GameManagerMiningReloadTest, ARunEndingPausedIsPaidOnceByTheNextRun) {
    NewPlayer();
    Doc().clearChapterList = {1, 12};
    // Saves the open base before the pause, so the stored document already has the cleared
    // chapters.
    GM().SaveEnterLobby();
    engine::AppEvents::SendPause(true);
    ASSERT_NE(Doc().buildInfo->quitTime, engine::DateTime::MinValue());
    // Copied after the pause, so the text contains the quit time that the next run will find.
    const std::string stored = Stored();

    // The process dies while paused; an hour later the next one loads the document.
    engine::DeviceClock::Advance(3600.0);
    Reload(stored);
    // Quit time and stamp describe the same hour: the load pays 3600 once, not 7200, and must also
    // remove the stamp.
    EXPECT_EQ(Doc().buildInfo->offRewardTimeSec, 3600);
    EXPECT_FALSE(engine::Prefs::HasKey(GM().ConvertKey("RobotPauseDate")));

    // Moves the clock on, so that a stamp left behind would add 3630 seconds at the quit and be
    // noticed.
    engine::DeviceClock::Advance(30.0);
    GM().OnApplicationQuit();
    EXPECT_EQ(Doc().buildInfo->offRewardTimeSec, 3600) << "the quit pays the old pause again otherwise";
}

}  // namespace
