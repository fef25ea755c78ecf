// A robot placed by a grant takes the slot it names and the ore the base needs most.
#include "mining/SpaceBuildInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/Debug.h"

using DLL_Datatables::eItemType;

namespace {

// These tests drive SpaceBuildInfo directly, with the slots and the command center filled in by
// hand rather than through a running screen. An OreCase lists the robots already placed and the
// ore the next one must get, and the parameterized test turns it into a base and adds one robot.
// The later tests start from FreshBase and check what AddRobot, ShiftRobots, GetEmptyRobotSlot,
// ChangeRobotResource and RemoveRobot leave in the list. They read slots by position, which works
// because position and slotIdx agree.
struct OreCase {
    int32_t centerLv;
    std::vector<CollectType> placed;
    CollectType chosen;
};

class SpaceBuildInfoOreTest : public ::testing::TestWithParam<OreCase> {};

TEST_P(SpaceBuildInfoOreTest, ARobotGoesToTheOpenOreWithTheFewestRobots) {
    const OreCase& c = GetParam();
    SpaceBuildInfo base;
    base.commandCenter.emplace();
    base.commandCenter->lv = c.centerLv;
    base.robotList.emplace();
    // Entry k of the case fills slot k and the remaining slots stay empty. The longest list has
    // ten entries, so slot 11 is free in each case.
    for (int32_t i = 0; i < 12; ++i) {
        RobotInfo slot;
        slot.slotIdx = i;
        if (i < static_cast<int32_t>(c.placed.size())) {
            slot.robotType = eItemType::IT_RobotCommon;
            slot.resourceType = c.placed[static_cast<size_t>(i)];
        }
        base.robotList->push_back(slot);
    }
    // Slot 11 is the last of the twelve, which is why back() below reads the robot just added.
    base.AddRobot(eItemType::IT_RobotRare, 11);
    EXPECT_EQ(base.robotList->back().robotType, eItemType::IT_RobotRare);
    EXPECT_EQ(base.robotList->back().resourceType, c.chosen);
}

using CT = CollectType;
// With no robots placed, the level alone decides: Tin at 1, Tungsten at 5, Helium_3 at 8. At level
// 4 Tin is chosen although it already has three robots, because the closing at three gives way
// when no other ore is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceBuildInfoOreTest,
    ::testing::Values(OreCase{1, {}, CT::Tin}, OreCase{5, {}, CT::Tungsten}, OreCase{8, {}, CT::Helium_3},
                      OreCase{8, {CT::Helium_3}, CT::Tungsten},
                      OreCase{8, {CT::Helium_3, CT::Tungsten}, CT::Tin},
                      OreCase{4, {CT::Tin, CT::Tin, CT::Tin}, CT::Tin},
                      // A tie at one robot: the higher ore wins.
                      OreCase{8, {CT::Tin, CT::Tin, CT::Tungsten, CT::Helium_3}, CT::Helium_3},
                      // Three on an ore closes it even when the others have more.
                      OreCase{8,
                              {CT::Tin, CT::Tin, CT::Tin, CT::Tin, CT::Tungsten, CT::Tungsten, CT::Tungsten,
                               CT::Helium_3, CT::Helium_3, CT::Helium_3},
                              CT::Tin}));

TEST(SpaceBuildInfoTest, ASlotIndexNoRobotHasChangesNothing) {
    SpaceBuildInfo base;
    base.robotList.emplace(2);
    base.robotList->at(1).slotIdx = 1;
    // Index 7 lies beyond the two slots, so the call must neither write past the list nor fall
    // back to a free slot.
    base.AddRobot(eItemType::IT_RobotRare, 7);
    for (const RobotInfo& r : *base.robotList) EXPECT_EQ(r.robotType, eItemType::IT_None);
}

}  // namespace

namespace {

// Thirty empty slots and the command center at `lv`, as Init leaves a fresh base.
SpaceBuildInfo FreshBase(int32_t lv = 1) {
    SpaceBuildInfo base;
    base.commandCenter.emplace();
    base.commandCenter->lv = lv;
    base.robotList.emplace();
    for (int32_t i = 0; i < 30; ++i) {
        RobotInfo slot;
        // slotIdx equals the position in the list. The tests below depend on this when they use
        // at(n) for slot n.
        slot.slotIdx = i;
        base.robotList->push_back(slot);
    }
    return base;
}

TEST(SpaceBuildInfoTest, AnOccupiedSlotKeepsItsRobot) {
    SpaceBuildInfo base = FreshBase();
    ASSERT_TRUE(base.AddRobot(eItemType::IT_RobotLegend, 4));
    // The capture begins after the first placement, so the expected log line belongs to the
    // refused second call.
    engine::LogCapture log;
    EXPECT_FALSE(base.AddRobot(eItemType::IT_RobotCommon, 4));
    EXPECT_EQ(base.robotList->at(4).robotType, eItemType::IT_RobotLegend);
    EXPECT_EQ(base.robotList->at(4).resourceType, CollectType::Tin);
    EXPECT_TRUE(log.Contains("robot slot 4 already holds a IT_RobotLegend"));
    const auto robots = std::count_if(base.robotList->begin(), base.robotList->end(),
                                      [](const RobotInfo& r) { return r.robotType != eItemType::IT_None; });
    EXPECT_EQ(robots, 1) << "the refused robot lands nowhere else";
}

TEST(SpaceBuildInfoTest, ShiftPacksTheRobotsInOrderAndTheLimitBoundsTheFreeSlot) {
    SpaceBuildInfo base = FreshBase();
    // The types are written straight into the list, bypassing AddRobot, to leave gaps at 1, 3 and
    // 4.
    base.robotList->at(0).robotType = eItemType::IT_RobotCommon;
    base.robotList->at(2).robotType = eItemType::IT_RobotRare;
    base.robotList->at(5).robotType = eItemType::IT_RobotMagic;
    base.robotList->at(5).resourceType = CollectType::Tungsten;
    base.ShiftRobots();
    ASSERT_EQ(base.robotList->size(), 30u);
    // Packing moves the robots but not the numbering: the robot from slot 5 ends in slot 2, and
    // that slot still has slotIdx 2.
    for (int32_t i = 0; i < 30; ++i) EXPECT_EQ(base.robotList->at(static_cast<size_t>(i)).slotIdx, i);
    EXPECT_EQ(base.robotList->at(0).robotType, eItemType::IT_RobotCommon);
    EXPECT_EQ(base.robotList->at(1).robotType, eItemType::IT_RobotRare);
    EXPECT_EQ(base.robotList->at(2).robotType, eItemType::IT_RobotMagic);
    EXPECT_EQ(base.robotList->at(2).resourceType, CollectType::Tungsten);
    for (size_t i = 3; i < 30; ++i) EXPECT_EQ(base.robotList->at(i).robotType, eItemType::IT_None);

    // The argument is an exclusive bound on the slots searched. With 30 the first empty one is
    // slot 3; with 3 only slots 0 to 2 are searched, all occupied, so the result is null.
    RobotInfo* free = base.GetEmptyRobotSlot(30);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->slotIdx, 3);
    EXPECT_EQ(base.GetEmptyRobotSlot(3), nullptr);
}

TEST(SpaceBuildInfoTest, SlotOperationsByNumberIgnoreUnknownNumbers) {
    SpaceBuildInfo base = FreshBase();
    base.AddRobot(eItemType::IT_RobotRare, 7);
    base.ChangeRobotResource(7, CollectType::Helium_3);
    EXPECT_EQ(base.robotList->at(7).resourceType, CollectType::Helium_3);
    base.ChangeRobotResource(99, CollectType::Tungsten);
    base.RemoveRobot(99);
    EXPECT_EQ(base.robotList->at(7).robotType, eItemType::IT_RobotRare);
    base.RemoveRobot(7);
    EXPECT_EQ(base.robotList->at(7).robotType, eItemType::IT_None);
    // Removing a robot resets its ore along with its type, so an empty slot is not left assigned
    // to an ore.
    EXPECT_EQ(base.robotList->at(7).resourceType, CollectType::None);
}

}  // namespace
