// Draw levels on a three-level table (10, 20, 30 items): one level a call, nothing gathered at the top,
// and answers for a kind without a record.
#include "content/DrawLevel.h"

#include <memory>

#include <gtest/gtest.h>

#include "content/DrawLevelInfo.h"
#include "data/tables/TableManager.h"

namespace {

using DLL_Datatables::cDraw_Attribute;
using DLL_Datatables::cDraw_Lv;
using DLL_Datatables::eDrawType;

// Installs a hand-built TableManager as the global instance for each test, so the expected levels
// depend on the rows below and not on shipped data.
class DrawLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto tables = std::make_unique<TableManager>();
        for (int lv = 1; lv <= 3; ++lv) {
            cDraw_Lv row;
            row.DrawType = eDrawType::DT_Equipment;
            row.DrawLv = lv;
            // Levels 1, 2 and 3 need 10, 20 and 30 items. The 30 is never spent, because level 3
            // is the top.
            row.DrawCount = 10 * lv;
            tables->Draw_DataTable.Draw_Lv.push_back(row);
        }
        // The costume kind has a single row, at level 2, so its lowest level is also its highest.
        cDraw_Lv costume;
        costume.DrawType = eDrawType::DT_Costume;
        costume.DrawLv = 2;
        costume.DrawCount = 5;
        tables->Draw_DataTable.Draw_Lv.push_back(costume);
        for (eDrawType type : {eDrawType::DT_Equipment, eDrawType::DT_Costume}) {
            cDraw_Attribute attr;
            attr.DrawType = type;
            tables->Draw_DataTable.Draw_Attribute.push_back(attr);
        }
        TableManager::SetInstance(std::move(tables));
    }
    void TearDown() override { TableManager::ResetInstance(); }

    static DrawLevel At(int32_t lv, int32_t exp) {
        DrawLevel level;
        level.lv = lv;
        level.exp = exp;
        return level;
    }
    // Feeds items one call at a time, so a batch can climb several levels, which one large AddExp
    // call cannot.
    static void Draw(DrawLevel& level, int items) {
        for (int k = 0; k < items; ++k) level.AddExp(eDrawType::DT_Equipment, 1);
    }
};

TEST_F(DrawLevelTest, OneItemPastTheNeedRisesALevelAndTheTopLevelGathersNothing) {
    DrawLevel level = At(1, 9);
    Draw(level, 1);
    EXPECT_EQ(level.lv, 2);
    EXPECT_EQ(level.exp, 0);
    Draw(level, 20);
    EXPECT_EQ(level.lv, 3);
    EXPECT_EQ(level.exp, 0);
    EXPECT_TRUE(level.IsMaxLv(eDrawType::DT_Equipment));
    Draw(level, 7);
    EXPECT_EQ(level.lv, 3);
    EXPECT_EQ(level.exp, 0);
}

TEST_F(DrawLevelTest, ABatchReachingTheTopAfterItsFirstItemAddsNothingMore) {
    DrawLevel level = At(2, 19);
    // The first item takes 19 to 20 and raises the level to 3; the other ten are dropped there.
    Draw(level, 11);
    EXPECT_EQ(level.lv, 3);
    EXPECT_EQ(level.exp, 0);
}

TEST_F(DrawLevelTest, ALargeGrantRisesOnlyOneLevelACall) {
    DrawLevel level = At(1, 0);
    // Of the 35, level 1 uses 10 and 25 remain. That already exceeds level 2's need of 20, yet the
    // same call does not rise again.
    level.AddExp(eDrawType::DT_Equipment, 35);
    EXPECT_EQ(level.lv, 2);
    EXPECT_EQ(level.exp, 25);
    EXPECT_EQ(level.GetMaxExp(eDrawType::DT_Equipment), 20);
}

TEST_F(DrawLevelTest, InitStartsEachKindAtItsLowestLevelAndKeepsExistingRecords) {
    DrawLevelInfo info;
    // Level 2 with 4 exp differs from a fresh equipment record, so a replaced record would show.
    info.dicDrawLv.Add(eDrawType::DT_Equipment, At(2, 4));
    info.Init();
    EXPECT_EQ(info.GetCurrentLv(eDrawType::DT_Equipment), 2);
    EXPECT_EQ(info.GetCurrentExp(eDrawType::DT_Equipment), 4);
    EXPECT_EQ(info.GetCurrentLv(eDrawType::DT_Costume), 2);
    EXPECT_EQ(info.GetMaxExp(eDrawType::DT_Costume), 5);
    EXPECT_TRUE(info.IsMaxLv(eDrawType::DT_Costume));
}

TEST_F(DrawLevelTest, AKindWithoutARecordAnswersZeroAndGainsNothing) {
    DrawLevelInfo info;
    // Init is deliberately not called: AddExp must not create the missing record itself.
    info.AddExp(eDrawType::DT_Equipment, 5);
    EXPECT_EQ(info.GetCurrentLv(eDrawType::DT_Equipment), 0);
    EXPECT_EQ(info.GetCurrentExp(eDrawType::DT_Equipment), 0);
    EXPECT_EQ(info.GetMaxExp(eDrawType::DT_Equipment), 0);
    EXPECT_FALSE(info.IsMaxLv(eDrawType::DT_Equipment));
    EXPECT_FALSE(info.dicDrawLv.ContainsKey(eDrawType::DT_Equipment));
}

}  // namespace
