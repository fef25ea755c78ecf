/*
 * Checks how a DungeonInfo keeps a selected stage and a list of cleared stages for each dungeon
 * kind, with the gold and diamond dungeons as samples. Stage limits come from the loaded tables,
 * so the fixture reloads them before each test and drops them afterwards. Selections are clamped
 * to those limits both when set and when read.
 */
#include "content/DungeonInfo.h"

#include <gtest/gtest.h>

#include "data/tables/TableManager.h"

using DLL_Datatables::eDungeonGroupType;

namespace {

constexpr auto kGold = eDungeonGroupType::DGT_Gold;
constexpr auto kDia = eDungeonGroupType::DGT_Dia;

class DungeonInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableManager::ResetInstance();
        ASSERT_NE(TableManager::Instance(), nullptr) << TableManager::LastLoadError();
    }
    void TearDown() override { TableManager::ResetInstance(); }
};

TEST_F(DungeonInfoTest, AnEmptyRecordIsMadeOnFirstUseAndSelectsStageOne) {
    DungeonInfo info;
    EXPECT_EQ(info.GetSelectChapter(kGold), 1);
    // Asking for gold alone creates the records of both dungeons.
    EXPECT_EQ(info.stageInfoList.size(), 2u);
    EXPECT_FALSE(info.IsClear(kDia, 1));
}

TEST_F(DungeonInfoTest, TheSelectionStopsAtTheDungeonsLastStage) {
    const int32_t last = DungeonInfo::GetLastChapter(kGold);
    ASSERT_GT(last, 1);
    struct Case {
        int32_t chapter;
        int32_t selected;
    };
    DungeonInfo info;
    // One record runs through the cases in order, so the final 3 also shows that a lower stage
    // replaces a clamped one.
    for (const Case c : {Case{2, 2}, Case{last, last}, Case{last + 1, last}, Case{3, 3}}) {
        info.SetChapter(kGold, c.chapter);
        EXPECT_EQ(info.GetSelectChapter(kGold), c.selected) << c.chapter;
    }
    EXPECT_EQ(info.GetSelectChapter(kDia), 1);
}

TEST_F(DungeonInfoTest, AClearIsListedOnceAndOnlyForItsDungeon) {
    DungeonInfo info;
    info.SetClearChapter(kGold, 3);
    info.SetClearChapter(kGold, 3);
    EXPECT_TRUE(info.IsClear(kGold, 3));
    EXPECT_FALSE(info.IsClear(kGold, 2));
    EXPECT_FALSE(info.IsClear(kDia, 3));
    EXPECT_EQ(info.GetStage(kGold)->clearChapterList, std::vector<int32_t>{3});
}

TEST_F(DungeonInfoTest, TheClearChapterIsTheStageAddedLastAndZeroWithoutAny) {
    DungeonInfo info;
    EXPECT_EQ(info.GetClearChapter(kGold), 0);
    for (int32_t stage : {1, 3, 2}) info.SetClearChapter(kGold, stage);
    // 2 and not 3: the order of clearing decides, not the highest stage.
    EXPECT_EQ(info.GetClearChapter(kGold), 2);
    EXPECT_EQ(info.GetClearChapter(kDia), 0);
    EXPECT_EQ(DungeonInfo::GetFirstChapter(kGold), 1);
    EXPECT_EQ(DungeonInfo::GetFirstChapter(eDungeonGroupType::DGT_MainStage), 0);
}

TEST_F(DungeonInfoTest, AStoredSelectionOutsideTheStagesReadsAsTheNearestStage) {
    const int32_t last = DungeonInfo::GetLastChapter(kGold);
    struct Case {
        int32_t stored;
        int32_t read;
    };
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{last + 7, last}, Case{2, 2}}) {
        DungeonInfo info;
        info.Init();
        // Writing the field directly bypasses the clamp in SetChapter, as a loaded value would.
        // Init has to run first so that the record exists.
        info.GetStage(kGold)->selectChapterIdx = c.stored;
        EXPECT_EQ(info.GetSelectChapter(kGold), c.read) << c.stored;
    }
}

}  // namespace
