// A construction runs on the device clock and completes at the first query after its time is up.
#include "mining/BuildingInfo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameNotification.h"
#include "sdk/Analytics.h"
#include "testkit/framework/GameManagerTestFixture.h"

using DLL_Datatables::eBuildingType;

namespace {

// Follows building slots from construction start to completion and demolition, with a listener
// that writes the notifications it hears into one shared list in order. A slot is not completed by
// a timer of its own: GetElapsedTimeSec, given the construction's length, returns the seconds left
// and finishes the slot when none remain. The tests therefore move the device clock, query the
// slot and then compare level, state, notifications and bonuses. The list is global, so it is
// cleared before each test and between phases.
std::vector<std::string> g_heard;

class BuildListener : public GameNotification {
  public:
    void OnStartConstructing(BuildingInfo& info) override {
        // The level is recorded as it stands at the moment of the call, which shows whether it was
        // raised before or after the notification.
        g_heard.push_back("start " + std::to_string(info.lv));
    }
    void OnFinishConstructing(BuildingInfo& info) override {
        g_heard.push_back("finish " + std::to_string(info.lv));
    }
    void OnSyncDemolition(BuildingInfo&) override { g_heard.push_back("demolition"); }
    void OnUpdateStatus(DLL_Datatables::eAbilityType) override { g_heard.push_back("status"); }
    void OnSyncNewMark() override { g_heard.push_back("mark"); }
};

class BuildingInfoTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        g_heard.clear();
        sdk::Analytics::Reset();
        GameManager& gm = Manager();
        gm.player->token = "tok";
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->clearChapterList = {1, 12};
        gm.enterLobby->buildInfo->Init();
        // The listener comes last, so the list holds only what the test itself sets off.
        engine::GameObject::Create("Listener")->AddComponent<BuildListener>();
    }
    void TearDown() override {
        sdk::Analytics::Reset();
        GameManagerFixture::TearDown();
    }
    // Reads the saved document as text; the empty default means nothing has been saved yet.
    static std::string Stored() { return Manager().LoadString("enterLobby", "", true); }
    // The building level events sent.
    static std::vector<std::string> Events() {
        // Picks the level events by their name, so other events sent along the way do not disturb
        // the comparison.
        std::vector<std::string> names;
        for (const auto& e : sdk::Analytics::Sent())
            if (e.name.find("_Level_") != std::string::npos) names.push_back(e.name);
        return names;
    }
};

TEST_F(BuildingInfoTest, AConstructionCompletesAtTheFirstQueryAfterItsTime) {
    BuildingInfo& slot = Manager().enterLobby->buildInfo->buildings->at(2);
    Manager().enterLobby->buildInfo->AddConstruct(eBuildingType::BT_TinCenter, 2);
    EXPECT_EQ(slot.state, BuildState::Constructing);
    EXPECT_EQ(slot.startTime, engine::DeviceClock::Now());
    // A new building starts at level 0, because the level rises on completion and not at the
    // start.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"start 0", "mark"}));
    EXPECT_NE(Stored(), "");
    EXPECT_TRUE(Manager().IsConstructing());
    EXPECT_TRUE(Manager().IsConstructing(eBuildingType::BT_TinCenter));
    EXPECT_TRUE(Manager().IsConstructing(2));
    EXPECT_FALSE(Manager().IsConstructing(3));
    EXPECT_FALSE(Manager().IsConstructing(eBuildingType::BT_CommandCenter));

    engine::DeviceClock::Advance(500.0);
    // 600 s minus the 500 s passed. Fast forwarding by 90 then leaves 10, and the slot is still
    // Constructing.
    EXPECT_DOUBLE_EQ(slot.GetElapsedTimeSec(600), 100.0);
    slot.FastForwardTime(90);
    EXPECT_DOUBLE_EQ(slot.GetElapsedTimeSec(600), 10.0);
    EXPECT_EQ(slot.state, BuildState::Constructing);

    g_heard.clear();
    engine::DeviceClock::Advance(20.0);
    // 20 s against the 10 left would give -10, but the completing query returns 0. The same call
    // raises the level and clears the start time.
    EXPECT_EQ(slot.GetElapsedTimeSec(600), 0.0);
    EXPECT_EQ(slot.state, BuildState::Finish);
    EXPECT_EQ(slot.lv, 1);
    EXPECT_EQ(slot.startTime, engine::DateTime::MinValue());
    EXPECT_EQ(g_heard, (std::vector<std::string>{"finish 1", "status", "mark"}));
    EXPECT_FALSE(Manager().IsConstructing());

    g_heard.clear();
    // The start time is now the minimum date, so the remainder is hugely negative. Outside
    // Constructing the query neither limits the value nor raises the level a second time.
    EXPECT_LT(slot.GetElapsedTimeSec(600), -1.0e9) << "not constructing: the raw remainder";
    EXPECT_EQ(slot.lv, 1);
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(BuildingInfoTest, TheLevelEventStartsAtLevelThree) {
    BuildingInfo& slot = Manager().enterLobby->buildInfo->buildings->at(0);
    Manager().enterLobby->buildInfo->AddConstruct(eBuildingType::BT_RobotCenter, 0);
    for (int32_t level = 1; level <= 3; ++level) {
        // AddConstruct already started the first round, so only levels 2 and 3 need a start here.
        if (level > 1) slot.StartConstructing();
        engine::DeviceClock::Advance(61.0);
        // The query is what completes the round: 61 s have passed of the 60 s given.
        slot.GetElapsedTimeSec(60);
        EXPECT_EQ(slot.lv, level);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"BT_RobotCenter_Level_003"}));
}

TEST_F(BuildingInfoTest, CompletionAndDemolitionRebuildTheBonuses) {
    SpaceBuildInfo& base = *Manager().enterLobby->buildInfo;
    base.AddConstruct(eBuildingType::BT_TinCenter, 4);
    engine::DeviceClock::Advance(61.0);
    base.buildings->at(4).GetElapsedTimeSec(60);
    const float tinSpeed =
        Manager().GetPassiveValue(DLL_Datatables::eEffectType::ET_Tin_MiningSpeed_Increase_Per);
    EXPECT_GT(tinSpeed, 0.0f);

    g_heard.clear();
    base.RemoveConstruct(4);
    // The slot stays in the list at index 4 and only its contents are reset.
    const BuildingInfo& slot = base.buildings->at(4);
    EXPECT_EQ(slot.eBtype, eBuildingType::BT_None);
    EXPECT_EQ(slot.lv, 0);
    EXPECT_EQ(slot.state, BuildState::None);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"demolition", "status", "mark"}));
    // The bonus goes with the building, which shows that demolition rebuilds the values too.
    EXPECT_EQ(Manager().GetPassiveValue(DLL_Datatables::eEffectType::ET_Tin_MiningSpeed_Increase_Per), 0.0f);
}

}  // namespace
