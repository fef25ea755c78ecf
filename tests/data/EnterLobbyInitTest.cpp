// The set-up steps of the regenerating records that every load runs: what regenerated while the game
// was closed is granted, and a daily reset only raises what is below its maximum.
#include "testkit/save/SaveTestFixture.h"

namespace {

using DLL_Datatables::eFinanceResetType;
using DLL_Datatables::eItemType;
using savetest::SaveFixture;

class EnterLobbyInitTest : public SaveFixture {};

TEST_F(EnterLobbyInitTest, StaminaGrantsTheWholePeriodsSinceItsAnchor) {
    NewPlayer();
    StaminaInfo stamina;
    stamina.value = 20;
    stamina.saveDateTime = engine::DeviceClock::Now().AddSeconds(-3000.0);  // 2.5 periods of 1200 s
    stamina.Init();
    EXPECT_EQ(stamina.value, 22);
    EXPECT_DOUBLE_EQ(stamina.OnUpdateStaminaChargeTime(), 600.0);
    // A spend from the maximum starts the period at the spend.
    stamina.value = 30;
    stamina.saveDateTime = engine::DateTime::MinValue();
    stamina.AddValue(-5, false);
    EXPECT_EQ(stamina.value, 25);
    EXPECT_TRUE(stamina.saveDateTime.ExactlyEquals(engine::DeviceClock::Now()));
    // Reaching the maximum stops regeneration.
    stamina.AddValue(10, true);
    EXPECT_EQ(stamina.value, 35);
    EXPECT_EQ(stamina.saveDateTime.Ticks(), 0);
}

TEST_F(EnterLobbyInitTest, TimedCurrencyKeepsItsProgressTowardsTheNextUnit) {
    NewPlayer();
    DLL_Datatables::cSecondFinance_Attribute row;
    row.ItemType = eItemType::IT_GoldKey;
    row.FinanceResetType = eFinanceResetType::FRT_Timer;
    row.MaxAmount = 3;
    row.ChargeTimeSec = 3600;
    SecondFinanceInfo info;
    info.value = 0;
    info.saveDateTime = engine::DeviceClock::Now().AddSeconds(-9000.0);
    info.Init(row);
    EXPECT_EQ(info.value, 2);
    EXPECT_DOUBLE_EQ(info.OnUpdateFinanceChargeTime(), 1800.0);
    // Reaching the maximum first drops the progress.
    info.saveDateTime = engine::DeviceClock::Now().AddSeconds(-20000.0);
    info.Init(row);
    EXPECT_EQ(info.value, 3);
    EXPECT_EQ(info.saveDateTime.Ticks(), 0);
    // A never-initialised record starts full.
    SecondFinanceInfo fresh;
    fresh.Init(row);
    EXPECT_EQ(fresh.value, 3);
}

TEST_F(EnterLobbyInitTest, TheDailyResetRaisesDailyKeysOnlyUpToTheirMaximum) {
    NewPlayer();
    SecondFinance& finance = *Doc().secondFinance;
    ASSERT_EQ(finance.list.size(), 2u);  // the daily diamond key and the gold key without refill
    finance.AddValue(eItemType::IT_DiaKey, -2, false);
    finance.ResetDay();
    EXPECT_EQ(finance.GetCurrentCount(eItemType::IT_DiaKey), 2);
    finance.AddValue(eItemType::IT_DiaKey, 5, true);
    finance.ResetDay();
    EXPECT_EQ(finance.GetCurrentCount(eItemType::IT_DiaKey), 7);
    // Without refill: the start-up amount, untouched by the reset.
    EXPECT_EQ(finance.GetCurrentCount(eItemType::IT_GoldKey), 4);
    EXPECT_EQ(finance.GetCurrentCount(eItemType::IT_Stamina), 0);
}

}  // namespace
