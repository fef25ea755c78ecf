// A robot placed by a grant takes the slot it names and the ore the base needs most.
#include "mining/SpaceBuildInfo.h"

#include <gtest/gtest.h>

#include <vector>

using DLL_Datatables::eItemType;

namespace {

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
    for (int32_t i = 0; i < 12; ++i) {
        RobotInfo slot;
        slot.slotIdx = i;
        if (i < static_cast<int32_t>(c.placed.size())) {
            slot.robotType = eItemType::IT_RobotCommon;
            slot.resourceType = c.placed[static_cast<size_t>(i)];
        }
        base.robotList->push_back(slot);
    }
    base.AddRobot(eItemType::IT_RobotRare, 11);
    EXPECT_EQ(base.robotList->back().robotType, eItemType::IT_RobotRare);
    EXPECT_EQ(base.robotList->back().resourceType, c.chosen);
}

using CT = CollectType;
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceBuildInfoOreTest,
    ::testing::Values(OreCase{1, {}, CT::Tin}, OreCase{5, {}, CT::Tungsten}, OreCase{8, {}, CT::Helium_3},
                      OreCase{8, {CT::Helium_3}, CT::Tungsten},
                      OreCase{8, {CT::Helium_3, CT::Tungsten}, CT::Tin},
                      // Three on an ore closes it even when the others have more.
                      OreCase{8,
                              {CT::Tin, CT::Tin, CT::Tin, CT::Tin, CT::Tungsten, CT::Tungsten, CT::Tungsten,
                               CT::Helium_3, CT::Helium_3, CT::Helium_3},
                              CT::Tin}));

TEST(SpaceBuildInfoTest, ASlotIndexNoRobotHasChangesNothing) {
    SpaceBuildInfo base;
    base.robotList.emplace(2);
    base.robotList->at(1).slotIdx = 1;
    base.AddRobot(eItemType::IT_RobotRare, 7);
    for (const RobotInfo& r : *base.robotList) EXPECT_EQ(r.robotType, eItemType::IT_None);
}

}  // namespace
