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

}  // namespace
