/*
 * Checks the draw and charge reward queries on tables built in memory. The group pick is weighted
 * by rate within one draw kind and level and returns a copy, while the two threshold lookups
 * return a pointer to a table row, or null when no row qualifies. Explicit draws pin down the
 * edges between rows, and a seeded random stream covers the calls that draw for themselves.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "data/tables/queries/ChargeReward_DataTableQueries.h"
#include "data/tables/queries/Draw_DataTableQueries.h"
#include "engine/platform/Debug.h"

using namespace DLL_Datatables;

namespace {

cDraw_GroupRate Group(eDrawType type, int32_t lv, float rate, int32_t reward) {
    cDraw_GroupRate g;
    g.DrawType = type;
    g.DrawLv = lv;
    g.DrawGroupRate = rate;
    g.RandomFixRewardIDX = reward;
    // The image name carries the reward number, so a returned row can be told from its neighbours
    // by its text as well.
    g.RarityImg = "rarity_" + std::to_string(reward);
    g.ColorCode = "FFFFFF";
    g.LabelColorCode = "000000";
    return g;
}

cDraw_Ads Ads(eDrawType type, int32_t step, int32_t count) {
    cDraw_Ads a;
    a.DrawType = type;
    a.AdsDrawStep = step;
    a.DrawCount = count;
    return a;
}

// Equipment level 1: rates 60, 30, 10; level 2: zero rates only. Ads at steps 1, 5, 10 with a costume
// row at step 5 between.
cDraw_DataTable Draws() {
    cDraw_DataTable t;
    // The costume row between the equipment rows is there to be skipped. If it were counted, its
    // rate 50 would claim draws from 60 up to 110 and a draw of 60 would give 29999.
    t.Draw_GroupRate = {
        Group(eDrawType::DT_Equipment, 1, 60, 21001), Group(eDrawType::DT_Costume, 1, 50, 29999),
        Group(eDrawType::DT_Equipment, 1, 30, 21002), Group(eDrawType::DT_Equipment, 1, 10, 21003),
        Group(eDrawType::DT_Equipment, 2, 0, 21004)};
    t.Draw_Ads = {Ads(eDrawType::DT_Equipment, 1, 1), Ads(eDrawType::DT_Equipment, 5, 2),
                  Ads(eDrawType::DT_Costume, 5, 7), Ads(eDrawType::DT_Equipment, 10, 3)};
    return t;
}

struct DrawCase {
    float draw;
    int32_t reward;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "draw " << c.draw;
}

class ChooseRandomDrawGroupDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ChooseRandomDrawGroupDraws, PicksByRateWithinKindAndLevel) {
    const auto t = Draws();
    auto pick = ChooseRandomDrawGroup(t, eDrawType::DT_Equipment, 1, GetParam().draw);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->RandomFixRewardIDX, GetParam().reward);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseRandomDrawGroupDraws,
                         ::testing::Values(DrawCase{0, 21001}, DrawCase{59.99f, 21001}, DrawCase{60, 21002},
                                           DrawCase{89.99f, 21002}, DrawCase{90, 21003},
                                           DrawCase{99.99f, 21003},
                                           DrawCase{100, 21003}));  // exactly the total: the last row

TEST(ChooseRandomDrawGroup, ReturnsACopyOfAllFields) {
    const auto t = Draws();
    // 65 lies between the sums 60 and 90, which selects the row at position 2 of the table, the
    // one compared again after the copy is changed.
    auto pick = ChooseRandomDrawGroup(t, eDrawType::DT_Equipment, 1, 65.0f);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->DrawType, eDrawType::DT_Equipment);
    EXPECT_EQ(pick->DrawLv, 1);
    EXPECT_EQ(pick->RarityImg, "rarity_21002");
    EXPECT_EQ(pick->ColorCode, "FFFFFF");
    EXPECT_EQ(pick->LabelColorCode, "000000");
    EXPECT_EQ(pick->DrawGroupRate, 30.0f);
    pick->DrawGroupRate = 0;
    pick->RarityImg = "changed";
    EXPECT_EQ(t.Draw_GroupRate[2].DrawGroupRate, 30.0f);
    EXPECT_EQ(t.Draw_GroupRate[2].RarityImg, "rarity_21002");
}

TEST(ChooseRandomDrawGroup, NoRowsOrNoWeightGivesNoneAndLogs) {
    const auto t = Draws();
    engine::LogCapture log;
    // Level 2 has a row but a total rate of 0, level 3 has no row; both must end in an empty
    // result and a log line naming kind and level.
    EXPECT_FALSE(ChooseRandomDrawGroup(t, eDrawType::DT_Equipment, 2).has_value());
    EXPECT_FALSE(ChooseRandomDrawGroup(t, eDrawType::DT_Equipment, 3).has_value());
    EXPECT_TRUE(log.Contains("Draw_GroupRate DT_Equipment level 2 has no row to pick"));
    EXPECT_TRUE(log.Contains("Draw_GroupRate DT_Equipment level 3 has no row to pick"));
    // A seeded draw over a real group always gives a row.
    engine::Random::Gameplay().Seed(31);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(ChooseRandomDrawGroup(t, eDrawType::DT_Equipment, 1).has_value());
}

TEST(GetDrawAdsData, LastRowInSheetOrderAtOrBelowTheCount) {
    const auto t = Draws();
    struct Case {
        int32_t showCnt;
        int position;  // -1: none
    };
    // The lookup does not filter by draw kind: a count of 5 gives position 2, the costume row,
    // because it is the later of the two rows at step 5. A count of 9 stays there until step 10 is
    // reached.
    const Case cases[] = {{0, -1}, {-5, -1}, {1, 0}, {4, 0}, {5, 2}, {9, 2}, {10, 3}, {1000, 3}};
    for (const auto& c : cases) {
        const cDraw_Ads* row = GetDrawAdsData(t, c.showCnt);
        // Position -1 has to become null before the cast, since as a size_t it would index far
        // outside the table.
        EXPECT_EQ(row, c.position < 0 ? nullptr : &t.Draw_Ads[static_cast<size_t>(c.position)]) << c.showCnt;
    }
    // With a row at step 0 the same count of 0 finds a row, so zero is compared like other counts
    // and is no shortcut to null.
    cDraw_DataTable zeroStep;
    zeroStep.Draw_Ads = {Ads(eDrawType::DT_Equipment, 0, 1), Ads(eDrawType::DT_Equipment, 3, 1)};
    EXPECT_EQ(GetDrawAdsData(zeroStep, 0), &zeroStep.Draw_Ads[0]);
}

TEST(GetCurrentRewardData, LastSortedThresholdAtOrBelowTheChapter) {
    cChargeReward_DataTable t;
    for (int32_t threshold : {1, 3, 5, 10, 15}) {
        cChargeReward_Chapter row;
        row.MaxClearChapeter = threshold;
        t.ChargeReward_Chapter.push_back(row);
    }
    struct Case {
        int32_t chapter;
        int position;  // -1: none
    };
    // The thresholds ascend, and a chapter between two of them takes the lower one: 14 gives
    // position 3, threshold 10. Chapters past the last threshold keep the last row.
    const Case cases[] = {{0, -1}, {-1, -1}, {1, 0}, {2, 0}, {5, 2}, {14, 3}, {15, 4}, {99, 4}};
    for (const auto& c : cases) {
        const auto* row = GetCurrentRewardData(t, c.chapter);
        EXPECT_EQ(row, c.position < 0 ? nullptr : &t.ChargeReward_Chapter[static_cast<size_t>(c.position)])
            << c.chapter;
    }
    EXPECT_EQ(GetCurrentRewardData(cChargeReward_DataTable{}, 5), nullptr);
}

}  // namespace
