// The two timed offers on the shipped package rows: which sequential gold package the cleared progress
// offers and when its offer starts, and which chapter the second no-ads offer is made for.
#include "framework/gamemanager/GameManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/BuyShopInfo.h"
#include "data/save/EnterLobbyData.h"
#include "engine/platform/Debug.h"
#include "testkit/lobby/ShopFixture.h"

namespace {

using namespace DLL_Datatables;

// Shared helpers for both offers. They write the loss flag and the purchases straight into the
// lobby document, where the game manager reads them.
class GameManagerOffersTest : public lobbytest::ShopFixture {
  protected:
    static void Lose(bool lost) { Doc().ingameCacheData->curSatageLose = lost; }
    static void Buy(int32_t productId) {
        Doc().buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, productId, eBuyType::BT_Infinity,
                                           eActiveFunctionType::AFT_SequentialGold);
    }
    // Folds a null row into 0, so that a case can state "no offer" as a plain number.
    static int32_t Offered(bool isMaxCheck) {
        const cNormalCashPackage_Shop* row = GM().GetGoldPackage(isMaxCheck);
        return row ? row->ProductID : 0;
    }
    // Compares the whole text of an entry, so a longer line that merely contains the text does not
    // count.
    static bool Logged(const engine::LogCapture& logs, const std::string& text) {
        return std::any_of(logs.Entries().begin(), logs.Entries().end(),
                           [&](const engine::LogEntry& e) { return e.text == text; });
    }
};

struct GoldCase {
    int32_t cleared;
    bool isMaxCheck;
    std::vector<int32_t> bought;
    int32_t offered;  // ProductID, 0 for none
    GoldPackageType tier;
};

class GoldPackageTier : public GameManagerOffersTest, public ::testing::WithParamInterface<GoldCase> {};

// The tier is compared only when a row is offered. In cases that expect 0, the tier column has no
// effect.
TEST_P(GoldPackageTier, OffersTheFirstUnboughtRowOfTheTiersReach) {
    const GoldCase& c = GetParam();
    ClearChapters(c.cleared);
    for (int32_t id : c.bought) Buy(id);
    EXPECT_EQ(Offered(c.isMaxCheck), c.offered);
    if (c.offered != 0) {
        EXPECT_EQ(GM().goldPackType, c.tier);
    }
}

// Progress sets how far down the rows an offer may reach. At 9 cleared only 205 is in reach, so
// buying it ends the offers, while at 12 the same purchase moves on to 206. At 30 the max check
// alone decides: with it nothing is offered, without it 205 is.
INSTANTIATE_TEST_SUITE_P(ClearedChapters, GoldPackageTier,
                         ::testing::Values(GoldCase{6, true, {}, 0, GoldPackageType::One},
                                           GoldCase{9, true, {}, 205, GoldPackageType::One},
                                           GoldCase{9, true, {205}, 0, GoldPackageType::One},
                                           GoldCase{12, true, {205}, 206, GoldPackageType::Two},
                                           GoldCase{12, true, {205, 206}, 0, GoldPackageType::Two},
                                           GoldCase{15, true, {205}, 206, GoldPackageType::Three},
                                           GoldCase{30, true, {}, 0, GoldPackageType::Three},
                                           GoldCase{30, false, {}, 205, GoldPackageType::Three}));

TEST_F(GameManagerOffersTest, AfterALossTheOfferStartsOnceADayAndAGrantOpensTheNextRowAtOnce) {
    ClearChapters(11);
    Lose(true);
    engine::LogCapture logs;
    // Passing true applies the once-a-day rule and writes the tier's day mark when the offer
    // starts.
    ASSERT_TRUE(GM().CheckGoldPackPopupOpen(true));
    EXPECT_EQ(Offered(true), 205);
    EXPECT_EQ(GM().LoadInt("DayGoldPackOpen_Two", 0, false), 1);
    // The value is above 1790 right after the start, so it does not count up from zero.
    EXPECT_GT(Doc().GetElapsedTime("GoldPackOpenTime"), 1790.0);

    // The day mark written above refuses this second start, and the log line shows that this was
    // the reason.
    EXPECT_FALSE(GM().CheckGoldPackPopupOpen(true));
    EXPECT_TRUE(Logged(logs, "DayGoldPackOpen True"));

    Buy(205);
    GM().StopGoldPack();
    // Passing false skips the day mark, which is still set, so the next row can open on the same
    // day. The running offer is stopped first.
    ASSERT_TRUE(GM().CheckGoldPackPopupOpen(false));
    EXPECT_EQ(Offered(false), 206);
}

TEST_F(GameManagerOffersTest, AWonLastBattleOrAnEarlyTierOffersNothingMore) {
    ClearChapters(11);
    Lose(false);
    EXPECT_FALSE(GM().CheckGoldPackPopupOpen(true));
    // A refusal must not use up the day: the mark stays 0, so a loss later that day can still
    // start the offer.
    EXPECT_EQ(GM().LoadInt("DayGoldPackOpen_Two", 0, false), 0);

    // Tier One reaches only the first row: once it is bought nothing is offered again.
    ClearChapters(8);
    Lose(true);
    ASSERT_TRUE(GM().CheckGoldPackPopupOpen(true));
    Buy(205);
    GM().StopGoldPack();
    EXPECT_FALSE(GM().CheckGoldPackPopupOpen(false));
}

// The query has side effects. Falling through to the daily offer writes DayADpass2Open, so two
// calls in a row can give different answers.
TEST_F(GameManagerOffersTest, TheSecondNoAdsOfferIsForTheClearedChapterThenOnceADay) {
    ClearChapters(4);
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 4);

    // Marks chapter 4 as already offered. The next call then answers 1 for the daily offer, and
    // the one after it answers 0.
    GM().SaveInt("ADPass2_Open_Chapter_4", 1, false);
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 1);
    EXPECT_EQ(GM().LoadInt("DayADpass2Open", 0, false), 1);

    engine::LogCapture logs;
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 0);
    EXPECT_TRUE(Logged(logs, "DayADpass2Open True"));

    // A chapter off the list (3) goes straight to the daily offer.
    GM().DeleteInt("DayADpass2Open", false);
    ClearChapters(3);
    // Chapter 3 has no mark of its own here, so the 1 comes from the daily path, which the deleted
    // day mark has reopened.
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 1);
}

TEST_F(GameManagerOffersTest, NoSecondNoAdsOfferBeforeTheFirstClearOrWithTheNoAdsPass) {
    ClearChapters(0);
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 0);
    // The early refusal leaves the daily mark unwritten, so the offer is still there once a
    // chapter is cleared.
    EXPECT_EQ(GM().LoadInt("DayADpass2Open", 0, false), 0);

    ClearChapters(4);
    // Chapter 4 would be offered without this purchase, so the 0 below is due to the pass.
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, 201, eBuyType::BT_Infinity,
                                       eActiveFunctionType::AFT_NoAds);
    EXPECT_TRUE(GM().IsADPass());
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 0);
}

}  // namespace
