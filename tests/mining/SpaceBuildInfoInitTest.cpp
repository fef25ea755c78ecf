// Loading completes the base record: starting robots once, and the time since the last quit credited
// once, never below zero.
#include "mining/SpaceBuildInfo.h"

#include <gtest/gtest.h>

#include <utility>

#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"
#include "testkit/tables/TableTestUtil.h"

using DLL_Datatables::eItemType;

namespace {

// Checks what SpaceBuildInfo::Init adds to a base record on load, from an empty record to one with
// a quit time. The fixture fixes the device clock and installs tables with three known starting
// items, so robots and time differences come out the same on each run. Init is called twice where
// something may happen only once: seeding the robots and crediting the time away.
class SpaceBuildInfoInitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 12, 0, 0, 540));
        auto loaded = TableManager::Load(tabletest::kShippedAsset);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        // Two robot rows of counts 1 and 2 among the other starting items.
        auto& init = loaded.tables->Init_DataTable.Init_Item;
        // Drops the loaded rows, so the robots expected below depend only on the three added here.
        init.clear();
        for (auto [type, value] :
             {std::pair{eItemType::IT_Gold, 500.0f}, std::pair{eItemType::IT_RobotMagic, 1.0f},
              std::pair{eItemType::IT_RobotCommon, 2.0f}}) {
            DLL_Datatables::cInit_Item row;
            row.ItemType = type;
            row.Value = value;
            init.push_back(row);
        }
        // Runs after the rows are changed and before the tables are installed, so whatever it
        // prepares sees the new rows.
        loaded.tables->OnOptimize();
        TableManager::SetInstance(std::move(loaded.tables));
    }
    // Both the tables and the clock are global, so they are put back for the tests that follow.
    void TearDown() override {
        TableManager::ResetInstance();
        engine::DeviceClock::UseSystem();
    }
};

TEST_F(SpaceBuildInfoInitTest, ANewBaseIsCompletedAndSeededOnceOnTin) {
    SpaceBuildInfo base;
    base.Init();
    ASSERT_TRUE(base.buildings && base.robotList && base.commandCenter && base.resourcesRatio);
    EXPECT_EQ(base.buildings->size(), 12u);
    EXPECT_EQ(base.robotList->size(), 30u);
    // Index 1000 keeps the command center apart from the building slots, which run from 0 to 11.
    EXPECT_EQ(base.commandCenter->buildingIdx, 1000);
    EXPECT_EQ(base.commandCenter->lv, 1);
    // The rows fill the slots in order: one magic robot in slot 0, two common ones in 1 and 2. The
    // gold row takes no slot.
    EXPECT_EQ(base.robotList->at(0).robotType, eItemType::IT_RobotMagic);
    EXPECT_EQ(base.robotList->at(1).robotType, eItemType::IT_RobotCommon);
    EXPECT_EQ(base.robotList->at(2).robotType, eItemType::IT_RobotCommon);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(base.robotList->at(i).resourceType, CollectType::Tin);
    EXPECT_EQ(base.robotList->at(3).robotType, eItemType::IT_None);

    // Empties a seeded slot, so a second seeding would show up as a robot returning to it.
    base.RemoveRobot(0);
    base.Init();
    EXPECT_EQ(base.robotList->at(0).robotType, eItemType::IT_None) << "a later load seeds nothing";
}

TEST_F(SpaceBuildInfoInitTest, AShortBuildingListGainsEmptySlotsOnly) {
    SpaceBuildInfo base;
    // Five slots stand for a record shorter than the full twelve. Their contents must survive
    // while 5 to 11 are appended empty with matching indexes.
    base.buildings.emplace(5);
    for (int32_t i = 0; i < 5; ++i) {
        base.buildings->at(static_cast<size_t>(i)).buildingIdx = i;
        base.buildings->at(static_cast<size_t>(i)).eBtype = DLL_Datatables::eBuildingType::BT_TinCenter;
    }
    base.Init();
    ASSERT_EQ(base.buildings->size(), 12u);
    EXPECT_EQ(base.buildings->at(4).eBtype, DLL_Datatables::eBuildingType::BT_TinCenter);
    EXPECT_EQ(base.buildings->at(5).eBtype, DLL_Datatables::eBuildingType::BT_None);
    EXPECT_EQ(base.buildings->at(11).buildingIdx, 11);
}

struct QuitCase {
    const char* name;
    double quitSecondsAgo;  // negative: the clock was set back after the quit
    int32_t storedSec;
    int32_t expectedSec;
};

class SpaceBuildInfoQuitTest : public SpaceBuildInfoInitTest,
                               public ::testing::WithParamInterface<QuitCase> {};

TEST_P(SpaceBuildInfoQuitTest, TheTimeSinceTheQuitIsCreditedOnceWithinZeroAndTheCap) {
    const QuitCase& c = GetParam();
    SpaceBuildInfo base;
    base.offRewardTimeSec = c.storedSec;
    // A negative quitSecondsAgo puts the quit in the future: -5 gives a time five seconds from
    // now.
    base.quitTime = engine::DeviceClock::Now().AddSeconds(-c.quitSecondsAgo);
    base.Init();
    EXPECT_EQ(base.offRewardTimeSec, c.expectedSec);
    // Clearing the quit time is what makes the credit happen once, as the second Init finds none
    // to count.
    EXPECT_EQ(base.quitTime, engine::DateTime::MinValue());
    base.Init();
    EXPECT_EQ(base.offRewardTimeSec, c.expectedSec) << "credited once";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpaceBuildInfoQuitTest,
                         ::testing::Values(QuitCase{"TenHoursAgo", 36000.0, 0, 28800},
                                           QuitCase{"TenHoursAgoOnTopOfStored", 36000.0, 20000, 28800},
                                           QuitCase{"HundredSeconds", 100.5, 40, 140},
                                           QuitCase{"ClockSetBack", -5.0, 50, 50},
                                           QuitCase{"ClockSetBackFromNothing", -3600.0, 0, 0},
                                           QuitCase{"StoredNegative", 0.0, -70, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
