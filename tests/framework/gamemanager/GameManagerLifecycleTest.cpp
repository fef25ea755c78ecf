/*
 * Sends focus, pause, resume and quit events to the game manager and checks what reaches the
 * preference store, the save document and the listeners. Running frames stands for time played,
 * while moving the device clock stands for time away. Entries the manager reads at its start must
 * be stored before the first call of Manager(). The later tests cover the safe-area offsets, which
 * are cached between calls, and the per-player store keys.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "testkit/framework/GameManagerTestFixture.h"
#include "battle/IngameData.h"
#include "data/save/EnterLobbyData.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameNotification.h"

namespace {

int g_robotRewardCalls = 0;
int g_contentsTimerCalls = 0;

// Has to sit on an object in the scene to receive the broadcasts. It counts in globals, so a test
// needs no pointer to it, and the set-up clears them.
class RobotListener : public GameNotification {
  public:
    void OnPossibleRobotOffReward() override { ++g_robotRewardCalls; }
    void OnUpdateGameContentsTimer() override { ++g_contentsTimerCalls; }
};

class GameManagerLifecycleTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        g_robotRewardCalls = 0;
        g_contentsTimerCalls = 0;
    }

    // A document whose mining base is open (its chapter cleared, no mining tutorial pending).
    static void OpenMiningBase(GameManager& gm) {
        // The token becomes part of the per-player store keys, so it is set before such a key is
        // used.
        gm.player->token = "tok";
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        // Chapter 12 is the one that opens the base; with {1, 11} it stays closed, as the mining
        // tests show.
        gm.enterLobby->clearChapterList = {1, 12};
    }
};

TEST_F(GameManagerLifecycleTest, FocusedMinuteFlushesTheStoreAndCountsAMinute) {
    // Stored before Manager() is called, because the manager picks up the left-over seconds when
    // it starts.
    engine::Prefs::SetString("SessionTimeSeconds", "1.5");
    GameManager& gm = Manager();
    EXPECT_FLOAT_EQ(gm._sessionTime, 1.5f);
    // Starts from zero so that the spans below add up plainly: 59 focused, 2 unfocused and 1.1
    // focused seconds.
    gm._sessionTime = 0.0f;

    engine::LogCapture log;
    engine::Frame::RunSeconds(59.0);
    engine::AppEvents::SendFocus(false);
    engine::Frame::RunSeconds(2.0);
    // 59 + 2 = 61 seconds have run, so the minute would already be stored if unfocused time
    // counted.
    EXPECT_FALSE(engine::Prefs::HasKey("SessionTimeMinutes")) << "unfocused time does not count";
    EXPECT_TRUE(engine::Prefs::HasPendingChanges());

    engine::AppEvents::SendFocus(true);
    engine::Frame::RunSeconds(1.1);
    EXPECT_EQ(engine::Prefs::GetString("SessionTimeMinutes"), "1");
    // 60.1 focused seconds leave about 0.1 after the minute is taken off; the limit of 0.2 allows
    // for the frame steps.
    EXPECT_LT(std::stof(engine::Prefs::GetString("SessionTimeSeconds")), 0.2f);
    EXPECT_FALSE(engine::Prefs::HasPendingChanges()) << "the store is flushed with the minute";
    // The play-time event goes out in every build; only debug builds also log it.
    EXPECT_TRUE(log.Contains("SetAttributionLogEvent : timer"));
#ifndef NDEBUG
    EXPECT_TRUE(log.Contains("Send playtime event. Elapsed minutes: 1"));
#endif

    // The left-over carries into the second minute, and the stored minutes add up instead of
    // starting again.
    engine::Frame::RunSeconds(60.0);
    EXPECT_EQ(engine::Prefs::GetString("SessionTimeMinutes"), "2");
}

TEST_F(GameManagerLifecycleTest, FirstDayPlayTimeCountsOnlyWithinTheFirstDay) {
    // The end of the first day must be stored before the manager starts, or its play-time routine
    // does not begin.
    engine::Prefs::SetString("FirstLaunchTimeAfterDay", engine::DeviceClock::Now().AddDays(1).ToString());
    GameManager& gm = Manager();
    ASSERT_TRUE(gm.appTimer);
    engine::Frame::RunSeconds(10.5);
    // The pause stores whole seconds, 10 of 10.5, clears the counter and stops the routine.
    engine::AppEvents::SendPause(true);
    EXPECT_EQ(engine::Prefs::GetInt("AppPlayTimeSec", -1), 10);
    EXPECT_FALSE(gm.appTimer);
    EXPECT_EQ(gm.appPlayTime, 0.0f);
    EXPECT_TRUE(gm.isGamePause);

    // After the first day the routine no longer starts.
    engine::DeviceClock::Advance(2 * 86400.0);
    // The resume still clears the pause flag, but the stored end of the first day has passed.
    engine::AppEvents::SendPause(false);
    EXPECT_FALSE(gm.appTimer);
    EXPECT_FALSE(gm.isGamePause);
}

TEST_F(GameManagerLifecycleTest, NoFirstLaunchEntryNoPlayTimeRoutine) {
    EXPECT_FALSE(Manager().appTimer);
    engine::Frame::RunSeconds(1.0);
    engine::AppEvents::SendPause(true);
    // Checks for a missing key, not for a zero: without the routine a pause must not write the
    // entry at all.
    EXPECT_FALSE(engine::Prefs::HasKey("AppPlayTimeSec"));
}

struct ResumeCase {
    const char* name;
    // Robot time waiting in the preference store, as opposed to baseSec, which the save document
    // already holds.
    int32_t storedSec;
    int32_t baseSec;
    int expectedBroadcasts;
};

class GameManagerResumeTest : public GameManagerLifecycleTest,
                              public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(GameManagerResumeTest, StoredRobotTimeAboveTenSecondsAnnouncesAPossibleReward) {
    const ResumeCase& c = GetParam();
    GameManager& gm = Manager();
    OpenMiningBase(gm);
    gm.enterLobby->buildInfo->offRewardTimeSec = c.baseSec;
    engine::GameObject::Create("Contents")->AddComponent<RobotListener>();
    // The last argument selects the per-player key, so the token must be set by now.
    gm.SaveInt("RobotOffRewardTimeSec", c.storedSec, true);

    // No pause came before, so there is no time away to add and the stored seconds alone decide.
    engine::AppEvents::SendPause(false);
    EXPECT_EQ(g_robotRewardCalls, c.expectedBroadcasts);
    EXPECT_EQ(g_contentsTimerCalls, 1) << "countdowns refresh once at every resume";
}

// The limit is exclusive: 10 stored seconds announce nothing, 11 do. The third case stores 11 as
// well, but with 0 in the base the reward is still too small to announce.
INSTANTIATE_TEST_SUITE_P(Lifecycle, GameManagerResumeTest,
                         ::testing::Values(ResumeCase{"TenSeconds", 10, 60, 0},
                                           ResumeCase{"ElevenSeconds", 11, 60, 1},
                                           ResumeCase{"ElevenSecondsTooLittleInTheBase", 11, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerLifecycleTest, PauseThenResumeBooksTheTimeAwayAsRobotTime) {
    GameManager& gm = Manager();
    OpenMiningBase(gm);
    engine::GameObject::Create("Contents")->AddComponent<RobotListener>();

    // A pause is recorded twice, as a stamp in the store and as quitTime in the document. The
    // resume has to clear both, or the same span could be paid again.
    engine::AppEvents::SendPause(true);
    EXPECT_TRUE(engine::Prefs::HasKey(gm.ConvertKey("RobotPauseDate")));
    EXPECT_EQ(gm.enterLobby->buildInfo->quitTime, engine::DeviceClock::Now());

    engine::DeviceClock::Advance(100.0);
    engine::AppEvents::SendPause(false);
    EXPECT_FALSE(engine::Prefs::HasKey(gm.ConvertKey("RobotPauseDate")));
    // 100 seconds away on an empty base give exactly 100: the two records are not added together.
    EXPECT_EQ(gm.enterLobby->buildInfo->offRewardTimeSec, 100);
    EXPECT_EQ(g_robotRewardCalls, 1);
    // MinValue stands for no quit time.
    EXPECT_EQ(gm.enterLobby->buildInfo->quitTime, engine::DateTime::MinValue());
}

TEST_F(GameManagerLifecycleTest, ResumeInBattleBooksTheBattlesPlayTime) {
    GameManager& gm = Manager();
    OpenMiningBase(gm);
    gm.isIngame = true;
    IngameData::Instance()->ingamePlayTime = 42.9;
    // 28790 + 42 whole battle seconds = 28832, which is over the limit of 8 * 3600 = 28800.
    gm.SaveInt("RobotOffRewardTimeSec", 28790, true);

    engine::AppEvents::SendPause(false);
    // Set to zero once booked, so a later resume cannot book the same battle seconds again.
    EXPECT_EQ(IngameData::Instance()->ingamePlayTime, 0.0);
    // Capped at eight hours, then moved into the base by the save.
    EXPECT_EQ(gm.enterLobby->buildInfo->offRewardTimeSec, 28800);
    // A full eight hours would be announced in the lobby; during a battle the broadcast is held
    // back.
    EXPECT_EQ(g_robotRewardCalls, 0);
}

TEST_F(GameManagerLifecycleTest, QuitStoresTheFocusedTimeAndFlushes) {
    GameManager& gm = Manager();
    engine::Frame::RunSeconds(5.0);
    engine::AppEvents::SendQuit();
    // The value passes through text, hence the small tolerance.
    EXPECT_NEAR(std::stof(engine::Prefs::GetString("SessionTimeSeconds")), gm._sessionTime, 1e-4f);
    EXPECT_NEAR(gm._sessionTime, 5.0f, 0.05f);
    EXPECT_FALSE(engine::Prefs::HasPendingChanges());
}

TEST_F(GameManagerLifecycleTest, SafeAreaGivesOnlyTheTopOffset) {
    engine::Device::SetSafeArea(engine::Rect(0.0f, 60.0f, 1080.0f, 1800.0f));
    GameManager& gm = Manager();
    engine::LogCapture log;
    // The offset is -1.5 times the top inset here, 60 giving -90, and x stays 0.
    EXPECT_EQ(gm.GetSafeAreaOffset("TopLeft"), engine::Vector2(0.0f, -90.0f));
    EXPECT_EQ(gm.GetSafeAreaOffset("BottomRight"), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(gm.GetSafeAreaOffset("Center"), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("SafeAreaX: 0 SafeAreaY: 60 topOffsetY = -90"));

    // The set-up's routine asks for a fresh computation 0.1 s in.
    engine::Device::SetSafeArea(engine::Rect(0.0f, 20.0f, 1080.0f, 1800.0f));
    // The offsets are cached, so the new area shows only after the recomputation; 0.2 s runs past
    // it, and 20 * 1.5 = 30.
    engine::Frame::RunSeconds(0.2);
    EXPECT_EQ(gm.GetSafeAreaOffset("Top"), engine::Vector2(0.0f, -30.0f));
}

TEST_F(GameManagerLifecycleTest, BrokenSafeAreaKeepsTheOffsetsAndTriesAgain) {
    GameManager& gm = Manager();
    // NaN fails ordinary comparisons, so it needs a check of its own before it can reach the
    // offsets.
    engine::Device::SetSafeArea(
        engine::Rect(0.0f, std::numeric_limits<float>::quiet_NaN(), 1080.0f, 1800.0f));
    engine::LogCapture log;
    EXPECT_EQ(gm.GetSafeAreaOffset("Top"), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("SafeArea Y isNaN error"));
    // Y is valid this time, yet the result stays 0 and not -15: one bad coordinate rejects the
    // whole area.
    engine::Device::SetSafeArea(
        engine::Rect(std::numeric_limits<float>::infinity(), 10.0f, 1080.0f, 1800.0f));
    EXPECT_EQ(gm.GetSafeAreaOffset("Top"), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("SafeArea X infinity error"));
    // No frame has run since the failures, so a rejected area is not cached and the next call
    // computes again.
    engine::Device::SetSafeArea(engine::Rect(0.0f, 10.0f, 1080.0f, 1800.0f));
    EXPECT_EQ(gm.GetSafeAreaOffset("Top"), engine::Vector2(0.0f, -15.0f));
}

TEST_F(GameManagerLifecycleTest, PerPlayerKeysAndStoreHelpers) {
    GameManager& gm = Manager();
    gm.player->token = "abc";
    EXPECT_EQ(gm.ConvertKey("enterLobby"), "myGameData_enterLobby_abc");
    EXPECT_EQ(gm.LoadInt("RobotOffRewardTimeSec", 0, true), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("myGameData_RobotOffRewardTimeSec_abc")) << "reading writes nothing";
    EXPECT_EQ(gm.LoadDateTime("RobotPauseDate", true), engine::DateTime::MinValue());
    // Unreadable text gives the same MinValue as a missing entry, so callers cannot tell the two
    // apart.
    gm.SaveString("RobotPauseDate", "not a date", true);
    EXPECT_EQ(gm.LoadDateTime("RobotPauseDate", true), engine::DateTime::MinValue());
    // Without a player the key is empty instead of one built without a token.
    gm.player.reset();
    EXPECT_EQ(gm.ConvertKey("enterLobby"), "");
}

}  // namespace
