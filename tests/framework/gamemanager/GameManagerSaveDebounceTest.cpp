// The debounced save of the gold-ability level-ups: however many level-ups come in quick succession,
// one mission event with their sum and one save, 0.4 s after the last.
#include "testkit/save/SaveTestFixture.h"
#include "engine/core/Time.h"

namespace {

using savetest::SaveFixture;

class GameManagerSaveDebounceTest : public SaveFixture {
  protected:
    // What the gold upgrade does on each level-up.
    void LevelUp() {
        GM().goldAbilityPlusLv += 1;
        GM().StopSaveEnterLobby();
        GM().StartWaitSaveEnterLobby(0.4f);
    }
    static int MissionEvents(const engine::LogCapture& log) {
        int n = 0;
        for (const auto& e : log.Entries())
            if (e.text == "AddMissionCount UAT_ResearchAbilityLevelup v1 = 3 v2 = 0")
                ++n;
            else if (e.text.rfind("AddMissionCount UAT_ResearchAbilityLevelup", 0) == 0)
                n += 100;
        return n;
    }
};

TEST_F(GameManagerSaveDebounceTest, ThreeLevelUpsGiveOneEventAndOneSaveAfterTheLast) {
    NewPlayer();
    engine::LogCapture log;
    LevelUp();
    Seconds(0.1);
    LevelUp();
    Seconds(0.1);
    LevelUp();
    const double last = engine::Time::unscaledTime();
    // A change waiting for the store's commit shows when the save happens.
    engine::Prefs::SetString("marker", "pending");
    double savedAt = -1.0;
    for (int frame = 0; frame < 120 && savedAt < 0; ++frame) {
        Frame();
        if (!engine::Prefs::HasPendingChanges()) savedAt = engine::Time::unscaledTime();
    }
    ASSERT_GE(savedAt, 0.0) << "no save";
    EXPECT_NEAR(savedAt - last, 0.4, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(MissionEvents(log), 1);
    EXPECT_EQ(GM().goldAbilityPlusLv, 0);
    EXPECT_EQ(Doc().mission->records.researchAbilityLevelup, 3);
    EXPECT_NE(Stored().find("\"researchAbilityLevelup\":3"), std::string::npos);

    // Nothing more follows.
    engine::Prefs::SetString("marker", "again");
    Seconds(1.0);
    EXPECT_TRUE(engine::Prefs::HasPendingChanges());
    EXPECT_EQ(MissionEvents(log), 1);
}

TEST_F(GameManagerSaveDebounceTest, AStoppedSaveKeepsItsLevelsForTheNextOne) {
    NewPlayer();
    GM().goldAbilityPlusLv = 2;
    GM().StartWaitSaveEnterLobby(0.4f);
    Seconds(0.2);
    GM().StopSaveEnterLobby();
    Seconds(1.0);
    EXPECT_EQ(GM().goldAbilityPlusLv, 2);
    EXPECT_EQ(Doc().mission->records.researchAbilityLevelup, 0);
    LevelUp();
    Seconds(0.5);
    EXPECT_EQ(GM().goldAbilityPlusLv, 0);
    EXPECT_EQ(Doc().mission->records.researchAbilityLevelup, 3);
}

}  // namespace
