// The pass progress record: one entry per table row, taking flags, the all-taken queries, and a step
// the document has no entry for.
#include "content/SpacePassInfo.h"

#include <gtest/gtest.h>

#include "testkit/lobby/PassDungeonFixture.h"

namespace {

using DLL_Datatables::eSpacePassType;

constexpr auto kChapter = eSpacePassType::SPT_ChapterPass;
constexpr auto kMission = eSpacePassType::SPT_MissionPass;

class SpacePassInfoTest : public lobbytest::PassDungeonFixture {
  protected:
    // The record is dereferenced without a check, so a document that lacks it must not get this
    // far; the first test asserts that it is there.
    static SpacePassInfo& Pass() { return *Doc().passInfo; }
};

TEST_F(SpacePassInfoTest, ANewDocumentHasOneUntakenEntryPerRowOfEachLadder) {
    ASSERT_TRUE(Doc().passInfo);
    const auto& chapterRows = Tables().Pass_DataTable.ChapterPass;
    const auto& missionRows = Tables().Pass_DataTable.MissionPass;
    ASSERT_EQ(chapterRows.size(), 20u);
    ASSERT_EQ(missionRows.size(), 20u);
    // These checks are fatal because the loop below indexes both ladders with one counter. Both
    // tables have 20 rows, so the chapter count is a valid bound for the mission list too.
    ASSERT_EQ(Pass().chapterPass->size(), chapterRows.size());
    ASSERT_EQ(Pass().missionPass->size(), missionRows.size());
    for (size_t i = 0; i < chapterRows.size(); ++i) {
        EXPECT_EQ((*Pass().chapterPass)[i].step, chapterRows[i].Step);
        // The two ladders take their needed points from different columns: PurposeCount for
        // chapters, AchievePoint for missions.
        EXPECT_EQ((*Pass().chapterPass)[i].needPoint, chapterRows[i].PurposeCount);
        EXPECT_EQ((*Pass().missionPass)[i].needPoint, missionRows[i].AchievePoint);
        EXPECT_FALSE((*Pass().missionPass)[i].isFreeTake || (*Pass().missionPass)[i].isPaidTake);
    }
    EXPECT_EQ(missionRows.front().AchievePoint, 50);
    EXPECT_EQ(missionRows.back().AchievePoint, 1000);
}

TEST_F(SpacePassInfoTest, TakingSetsOneFlagAndTheAllTakenQueriesFollowEveryEntry) {
    EXPECT_FALSE(Pass().IsAllTakeFreeReward(kMission));
    // The loop runs over the same list that Take changes, so Take may flip flags there but must
    // not add or remove entries.
    for (const auto& d : *Pass().missionPass) Pass().Take(kMission, d.step, true);
    EXPECT_TRUE(Pass().IsAllTakeFreeReward(kMission));
    EXPECT_FALSE(Pass().IsAllTakePaidReward(kMission));
    EXPECT_FALSE(Pass().IsAllTakeFreeReward(kChapter));
    // The last argument picks the flag: false marks the paid reward, true the free one. Step 2 is
    // the entry at index 1.
    Pass().Take(kChapter, 2, false);
    EXPECT_TRUE((*Pass().chapterPass)[1].isPaidTake);
    EXPECT_FALSE((*Pass().chapterPass)[1].isFreeTake);
    // Another type is no ladder.
    Pass().Take(eSpacePassType::SPT_None, 1, true);
    // With no entries to look at, the answer is still false; an empty ladder does not count as all
    // taken.
    EXPECT_FALSE(Pass().IsAllTakeFreeReward(eSpacePassType::SPT_None));
    EXPECT_FALSE(Pass().IsAllTakePaidReward(eSpacePassType::SPT_None));
}

TEST_F(SpacePassInfoTest, AStepWithoutAnEntryAnswersLockedAndCannotBeTaken) {
    // As long as the table, but with other keys: the sync leaves it as it is.
    for (auto& d : *Pass().chapterPass) d.step += 100;
    Pass().Init();
    // With this progress step 101 can be taken at the end of the test, so the refusals for step 1
    // come from its missing entry and not from too little progress.
    ClearChapters(20);
    EXPECT_FALSE(Pass().IsClear(kChapter, 1));
    EXPECT_FALSE(Pass().IsFreeRewardTakePossible(kChapter, 1));
    EXPECT_FALSE(Pass().IsPaidRewardTakePossible(kChapter, 1));
    Pass().Take(kChapter, 1, true);
    for (const auto& d : *Pass().chapterPass) EXPECT_FALSE(d.isFreeTake);
    EXPECT_TRUE(Pass().IsFreeRewardTakePossible(kChapter, 101));
}

}  // namespace
