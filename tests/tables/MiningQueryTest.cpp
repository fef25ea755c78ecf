/*
 * Runs the mining-building and robot queries on small tables built in memory. Passives come from
 * the ability row of a building and level, and the same list can then be extended with a loose
 * entry. Robot picks are weighted by rate, using either a draw value passed in or the shared
 * gameplay generator. Lookups without a usable row give an empty result, and the robot picks also
 * log it, so a LogCapture has to exist before such a call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/tables/queries/MiningBuilding_DataTableQueries.h"
#include "data/tables/queries/Robot_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "data/tables/queries/PassiveEntry.h"

using namespace DLL_Datatables;

namespace {

// The effect pairs keep their defaults; the level 1 check below relies on these yielding no
// passive.
cBuilding_Ability Ability(eBuildingType type, int32_t lv) {
    cBuilding_Ability a;
    a.BuildingType = type;
    a.BuildingLv = lv;
    return a;
}

TEST(MiningUpgradePassives, NonZeroPairsWithTheirPairNumbers) {
    cMiningBuilding_DataTable t;
    auto lv2 = Ability(eBuildingType::BT_TinCenter, 2);
    lv2.EffectType1 = eEffectType::ET_Tin_Value_Increase_Per;
    lv2.value1 = 0.123456f;
    lv2.EffectType2 = eEffectType::ET_Robot_Slot_Add;  // value 0: empty
    lv2.EffectType3 = eEffectType::ET_Tin_MiningSpeed_Increase_Per;
    lv2.value3 = -7.5f;
    // A duplicate of the same building and level. The first row has to win: taking this one
    // instead would lose both passives of lv2.
    auto shadowed = Ability(eBuildingType::BT_TinCenter, 2);
    shadowed.value4 = 1;
    t.Building_Ability = {Ability(eBuildingType::BT_TinCenter, 1), lv2, shadowed};

    auto passives = GetUpgradePassives(t, eBuildingType::BT_TinCenter, 2);
    ASSERT_EQ(passives.size(), 2u);
    // The id is the base plus the zero-based pair position. Pair 1 gives +0 and pair 3 gives +2,
    // so the skipped pair 2 leaves a gap instead of shifting later ids.
    EXPECT_EQ(passives[0].PassiveIDX, DLL_Datatables::kBuildPassiveIdx + 0);
    EXPECT_EQ(passives[0].EffectType, eEffectType::ET_Tin_Value_Increase_Per);
    EXPECT_EQ(passives[0].Value, 0.123456f);  // kept exactly
    EXPECT_EQ(passives[1].PassiveIDX, DLL_Datatables::kBuildPassiveIdx + 2);
    EXPECT_EQ(passives[1].EffectType, eEffectType::ET_Tin_MiningSpeed_Increase_Per);
    EXPECT_EQ(passives[1].Value, -7.5f);
    // Pinned as a number because the checks above are relative to the constant and would follow
    // any change to it.
    EXPECT_EQ(DLL_Datatables::kBuildPassiveIdx, 100000000);

    EXPECT_TRUE(GetUpgradePassives(t, eBuildingType::BT_TinCenter, 1).empty());  // a row of zeros
    EXPECT_TRUE(GetUpgradePassives(t, eBuildingType::BT_TinCenter, 3).empty());  // no row
    EXPECT_TRUE(GetUpgradePassives(t, eBuildingType::BT_RobotCenter, 2).empty());

    // Appends to the list it is given, with the id 42 taken as it is and no base added.
    AddUpgradeLevelData(t, passives, 42, eEffectType::ET_Robot_MoveSpeed_Per, 3);
    ASSERT_EQ(passives.size(), 3u);
    EXPECT_EQ(passives[2].PassiveIDX, 42);
    EXPECT_EQ(passives[2].Value, 3.0f);
}

cRobot_Merge Merge(int32_t point, eItemType robot, float rate) {
    cRobot_Merge m;
    m.CompositePoint = point;
    m.ItemType = robot;
    m.DrawGroupRate = rate;
    return m;
}

// Point 2 has rates 70, 30 and 0 with a point 3 row in between, so its running totals are 70 and
// 100 only if other points are left out.
cRobot_DataTable Robots() {
    cRobot_DataTable t;
    t.Robot_Merge = {Merge(2, eItemType::IT_RobotCommon, 70), Merge(3, eItemType::IT_RobotRare, 1),
                     Merge(2, eItemType::IT_RobotMagic, 30), Merge(2, eItemType::IT_RobotLegend, 0),
                     Merge(4, eItemType::IT_RobotUnique, 0)};
    cRobot_Draw draw;
    draw.BuildingLv = 1;
    draw.RandomFixRewardIDX = 23001;
    cRobot_Draw later = draw;
    later.RandomFixRewardIDX = 23999;  // a second row of the level is never read
    t.Robot_Draw = {draw, later};
    return t;
}

TEST(ChooseRandomMerge, BoundariesAndCopies) {
    const auto t = Robots();
    struct Case {
        float draw;
        eItemType robot;
    };
    // A draw belongs to the first row whose running total exceeds it: 69.99 is below 70, while 70
    // is not and moves on to the row ending at 100.
    const Case cases[] = {{0, eItemType::IT_RobotCommon},
                          {69.99f, eItemType::IT_RobotCommon},
                          {70, eItemType::IT_RobotMagic},
                          {100, eItemType::IT_RobotMagic}};  // exactly the total: last row of positive rate
    for (const auto& c : cases) {
        auto pick = ChooseRandomMerge(t, 2, c.draw);
        ASSERT_TRUE(pick.has_value()) << c.draw;
        EXPECT_EQ(pick->ItemType, c.robot) << c.draw;
        EXPECT_EQ(pick->CompositePoint, 2);
    }
    // The pick is a value of its own, so writing to it must not reach the table row.
    auto copy = ChooseRandomMerge(t, 3, 0.5f);
    ASSERT_TRUE(copy.has_value());
    copy->DrawGroupRate = 99;
    EXPECT_EQ(t.Robot_Merge[1].DrawGroupRate, 1.0f);
}

TEST(ChooseRandomMerge, NoRowsOrNoWeightGivesNoneAndLogs) {
    const auto t = Robots();
    engine::LogCapture log;
    // Point 4 has a row but no weight and point 9 has no row; both end in the same message.
    EXPECT_FALSE(ChooseRandomMerge(t, 4).has_value());
    EXPECT_FALSE(ChooseRandomMerge(t, 9, 0.0f).has_value());
    EXPECT_TRUE(log.Contains("Robot_Merge 4 has no row to pick"));
    EXPECT_TRUE(log.Contains("Robot_Merge 9 has no row to pick"));
}

TEST(ChooseRandomDraw, DrawsTheFirstRowsRewardOnce) {
    const auto t = Robots();
    cReward_DataTable rewards;
    for (auto [robot, rate] :
         {std::pair{eItemType::IT_RobotCommon, 9.0f}, std::pair{eItemType::IT_RobotMagic, 1.0f}}) {
        cRandomFixReward row;
        row.RandomFixRewardIDX = 23001;
        row.Rate = rate;
        row.ItemType = robot;
        row.ItemValue = 1;
        rewards.RandomFixReward.push_back(row);
    }
    // The generator is shared state, so a fixed seed makes the 50 draws repeatable.
    engine::Random::Gameplay().Seed(4);
    for (int i = 0; i < 50; ++i) {
        auto robot = ChooseRandomDraw(t, rewards, 1);
        ASSERT_TRUE(robot.has_value());
        // Rewards exist under 23001 only, so using the later draw row with 23999 would find none
        // of them.
        EXPECT_EQ(robot->RandomFixRewardIDX, 23001);
        EXPECT_EQ(robot->ItemValue, 1.0f);
        EXPECT_TRUE(robot->ItemType == eItemType::IT_RobotCommon ||
                    robot->ItemType == eItemType::IT_RobotMagic);
    }
    engine::LogCapture log;
    EXPECT_FALSE(ChooseRandomDraw(t, rewards, 2).has_value());
    EXPECT_TRUE(log.Contains("Robot_Draw has no row of level 2"));
}

}  // namespace
