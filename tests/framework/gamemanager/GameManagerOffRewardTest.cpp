// The idle reward's clock and rolls, and the ad type of each time-box slot.
#include "framework/gamemanager/GameManager.h"

#include <gtest/gtest.h>

#include "data/save/SaveDates.h"
#include "testkit/lobby/IdleFixture.h"

namespace {

using namespace DLL_Datatables;
using idletest::IdleFixture;

class GameManagerOffRewardTest : public IdleFixture {};

// The flag tells the two callers apart: true is a lobby opening, which sets a start only while
// none is stored, and false is a claim, which overwrites the start.
TEST_F(GameManagerOffRewardTest, TheFirstLobbyOpeningStartsWithThirtyMinutesAndLaterOpeningsKeepTheStart) {
    Doc().saveOffRewardDate = engine::DateTime::MinValue();
    GM().Save_OffRewardCheckStartTime(true);
    EXPECT_DOUBLE_EQ(GM().GetOffRewardElapsedTimeSec(), 1800.0);
    EXPECT_EQ(StoredDoc().saveOffRewardDate, Doc().saveOffRewardDate) << "the start is saved";
    // 1800 s at 60 s a cycle gives 30 cycles of 10 gold each.
    EXPECT_EQ(GoldIn(GM().GetOffRewards()), 30 * 10);
    engine::DeviceClock::Advance(600);
    GM().Save_OffRewardCheckStartTime(true);
    // 1800 s of head start plus the 600 s advance. A second head start would give 1800 again or
    // more than 2400.
    EXPECT_DOUBLE_EQ(GM().GetOffRewardElapsedTimeSec(), 2400.0);
    // Taking restarts at now, without the head start.
    GM().Save_OffRewardCheckStartTime(false);
    EXPECT_DOUBLE_EQ(GM().GetOffRewardElapsedTimeSec(), 0.0);
}

TEST_F(GameManagerOffRewardTest, CyclesFollowTheElapsedTimeFromFiveMinutesUpToTheCap) {
    struct Case {
        double away;
        int64_t cycles;
        double remain;
    };
    // Below 300 s nothing is paid, and from there whole cycles count: 359 s is 5 cycles, not 6.
    // The remaining time runs against a cap of 28800 s, so 299 s leaves 28501, and ten hours are
    // cut to 480 cycles with 0 left.
    for (const Case c : {Case{299, 0, 28501}, Case{300, 5, 28500}, Case{359, 5, 28441},
                         Case{3 * 3600, 180, 18000}, Case{10 * 3600, 480, 0}}) {
        StartedAgo(c.away);
        EXPECT_EQ(GoldIn(GM().GetOffRewards()), c.cycles * 10) << c.away;
        EXPECT_DOUBLE_EQ(GM().GetOffRewardMaxRemainTimeSec(), c.remain) << c.away;
        EXPECT_DOUBLE_EQ(GM().GetOffRewardElapsedHours(), std::min(c.away, 28800.0) / 3600.0) << c.away;
    }
}

TEST_F(GameManagerOffRewardTest, TheFurthestClearedChapterPicksTheRowAndBeforeTheFirstNothingRuns) {
    StartedAgo(3600);
    ClearChapter(5);
    EXPECT_EQ(GM().GetCurOffChaterData()->MaxClearChapeter, 5);
    // The same hour would be 60 cycles at 60 s, so 30 proves that the row of chapter 5 was used.
    EXPECT_EQ(GoldIn(GM().GetOffRewards()), 30 * 10) << "120 s cycles";

    ClearChapter(0);
    Doc().saveOffRewardDate = engine::DateTime::MinValue();
    EXPECT_FALSE(GM().IsOpenOfflineReward());
    EXPECT_EQ(GM().GetCurOffChaterData(), nullptr);
    // Without a chapter row the opening must leave the date unset, or the clock would already be
    // running when the first chapter is cleared.
    GM().Save_OffRewardCheckStartTime(true);
    EXPECT_TRUE(IsMinDate(Doc().saveOffRewardDate));
    EXPECT_TRUE(GM().GetOffRewards().empty());
    EXPECT_DOUBLE_EQ(GM().GetOffRewardMaxRemainTimeSec(), 0.0);
}

TEST_F(GameManagerOffRewardTest, ACycleOfZeroSecondsPaysNothingAndSaysSo) {
    auto tables = MakeTables();
    // The cycle length divides the elapsed time, so zero has to be caught before the division.
    tables->ChargeReward_DataTable.ChargeReward_Chapter[0].ChargeCycleSec = 0;
    TableManager::SetInstance(std::move(tables));
    StartedAgo(3600);
    engine::Debug::BeginCapture();
    EXPECT_TRUE(GM().GetOffRewards().empty());
    const auto logs = engine::Debug::EndCapture();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].text.find("ChargeCycleSec 0"), std::string::npos) << logs[0].text;
}

TEST_F(GameManagerOffRewardTest, EachBoxSlotHasItsOwnAdType) {
    // Slots past either end, 4 and -1, fall back to ADT_None.
    const std::pair<int32_t, eAdsType> cases[] = {{0, eAdsType::ADT_TimeBox_1}, {1, eAdsType::ADT_TimeBox_2},
                                                  {2, eAdsType::ADT_TimeBox_3}, {3, eAdsType::ADT_TimeBox_4},
                                                  {4, eAdsType::ADT_None},      {-1, eAdsType::ADT_None}};
    for (const auto& [slot, type] : cases) EXPECT_EQ(GameManager::GetAdsType(slot), type) << slot;
}

}  // namespace
