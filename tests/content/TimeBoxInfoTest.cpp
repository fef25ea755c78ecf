/*
 * Checks how many time boxes a reward list holds and whether the empty slots can take them. Each
 * test loads the tables afresh and starts from four empty slots; AddBox fills one and a change of
 * state to None frees it. HasRoomFor sets the boxes of a list against the empty slots, and both
 * kinds of reward row go through the same queries.
 */
#include "content/TimeBoxInfo.h"

#include <gtest/gtest.h>

#include "data/tables/TableManager.h"

using DLL_Datatables::cRandomFixReward;
using DLL_Datatables::cRandomReward;
using DLL_Datatables::eItemType;

namespace {

class TimeBoxInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableManager::ResetInstance();
        // A failed load ends the set-up here with the loader's message, and GoogleTest then skips
        // the test body, so no test runs without tables.
        ASSERT_NE(TableManager::Instance(), nullptr) << TableManager::LastLoadError();
        info.InitSlot();
    }
    void TearDown() override { TableManager::ResetInstance(); }

    // Only the type and the value are set; the other columns keep their defaults.
    static cRandomFixReward Fix(eItemType iT, float value) {
        cRandomFixReward row;
        row.ItemType = iT;
        row.ItemValue = value;
        return row;
    }
    static cRandomReward Rand(eItemType iT, float value) {
        cRandomReward row;
        row.ItemType = iT;
        row.ItemValue = value;
        return row;
    }

    TimeBoxInfo info;
};

TEST_F(TimeBoxInfoTest, BoxesAreCountedOnePerBoxRowWhateverTheValue) {
    const std::vector<cRandomFixReward> fix = {Fix(eItemType::IT_Gold, 500), Fix(eItemType::IT_TimeBox_11, 1),
                                               Fix(eItemType::IT_TimeBox_12, 3), Fix(eItemType::IT_Dia, 1)};
    // Gold and diamonds are passed over and each box row counts once, so the row with value 3 adds
    // one box: 2 in all, not 4.
    EXPECT_EQ(TimeBoxInfo::CountBoxes(fix), 2);
    const std::vector<cRandomReward> rand = {Rand(eItemType::IT_TimeBox_13, 1),
                                             Rand(eItemType::IT_Stamina, 5)};
    EXPECT_EQ(TimeBoxInfo::CountBoxes(rand), 1);
    EXPECT_EQ(TimeBoxInfo::CountBoxes(std::vector<cRandomFixReward>{}), 0);
}

TEST_F(TimeBoxInfoTest, RoomIsTheEmptySlotsAgainstTheBoxesOfTheList) {
    const std::vector<cRandomFixReward> twoBoxes = {Fix(eItemType::IT_TimeBox_11, 1),
                                                    Fix(eItemType::IT_TimeBox_11, 1)};
    const std::vector<cRandomReward> goldOnly = {Rand(eItemType::IT_Gold, 10)};
    struct Case {
        int32_t filled;
        int32_t empty;
        bool roomForTwo;
    };
    // The edge lies between the second and third case: two filled slots leave exactly the two that
    // are needed, three leave only one.
    for (const Case c : {Case{0, 4, true}, Case{2, 2, true}, Case{3, 1, false}, Case{4, 0, false}}) {
        // Every case gets its own list, otherwise the boxes of the case before would still fill
        // slots.
        TimeBoxInfo boxes;
        boxes.InitSlot();
        for (int32_t i = 0; i < c.filled; ++i) boxes.AddBox(eItemType::IT_TimeBox_21);
        EXPECT_EQ(boxes.GetEmptySlotCount(), c.empty) << c.filled;
        EXPECT_EQ(boxes.HasRoomFor(twoBoxes), c.roomForTwo) << c.filled;
        // A list without boxes always fits, also into a full box list.
        EXPECT_TRUE(boxes.HasRoomFor(goldOnly)) << c.filled;
    }
}

TEST_F(TimeBoxInfoTest, AFreedSlotCountsAsRoomAgain) {
    for (int32_t i = 0; i < 4; ++i) info.AddBox(eItemType::IT_TimeBox_11);
    const std::vector<cRandomFixReward> oneBox = {Fix(eItemType::IT_TimeBox_12, 1)};
    EXPECT_FALSE(info.HasRoomFor(oneBox));
    // The box need not be removed in any other way: setting the state to None takes the empty
    // slots from 0 to 1, which is just enough for one box.
    info.ChangeState(2, BoxActiveState::None);
    EXPECT_TRUE(info.HasRoomFor(oneBox));
}

}  // namespace
