// The package popups and the discounted no-ads offer on the shipped package rows: texts by effect, the
// gold pack's reward, closing after the package's own grant, and the offer's timer and chapter marker.
#include "lobby/popups/PopupPackageInfoBase.h"

#include <gtest/gtest.h>

#include "content/PopupADPackageSale.h"
#include "data/save/EnterLobbyData.h"
#include "lobby/popups/PopupGoldPackage.h"
#include "services/ADPassMonitor.h"
#include "testkit/lobby/ShopFixture.h"

namespace {

using namespace DLL_Datatables;

// Expected prices are worked out from the shipped rows, so a test names a package by its effect
// and not by its product.
class PopupPackageInfoBaseTest : public lobbytest::ShopFixture {
  protected:
    // The shipped table must hold a package with this effect, because the pointer found is
    // dereferenced without a check.
    static const cNormalCashPackage_Shop& Row(eActiveFunctionType aT) {
        return *PopupPackageInfoBase::FirstPackage(aT);
    }
    // The price text the tests expect for a store index: 201 gives "$201.99". The number only
    // identifies the product, so a discounted package can show a higher figure than the full one.
    static std::string Price(int32_t iapIdx) { return "$" + std::to_string(iapIdx) + ".99"; }
};

// One package and the texts its popup must show. The sale flag decides three checks: the sale
// marker, the struck original price and the position of the price.
struct TextCase {
    const char* name;
    eActiveFunctionType effect;
    const char* explain;
    const char* takeValue;
    bool sale;
};

class PackagePopupTexts : public PopupPackageInfoBaseTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PackagePopupTexts, FollowThePackagesEffect) {
    const TextCase& c = GetParam();
    PopupPackageInfoBase* popup = PopupPackageInfoBase::OpenPackage(Row(c.effect));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->price->text(), Price(Row(c.effect).IapIdx));
    EXPECT_EQ(popup->explain->text(), c.explain);
    EXPECT_EQ(popup->takeValue->text(), c.takeValue);
    EXPECT_EQ(popup->saleObj->activeSelf(), c.sale);
    EXPECT_EQ(popup->oriPrice->gameObject()->activeSelf(), c.sale);
    if (c.sale) {
        // The original price on a sale is that of the plain no-ads package, so NoAds2 shows
        // $202.99 with $201.99 as its original.
        EXPECT_EQ(popup->oriPrice->text(), Price(Row(eActiveFunctionType::AFT_NoAds).IapIdx));
    } else {
        // Without an original price beside it, the price sits in the middle, at x = 0.
        EXPECT_EQ(popup->price->transform()->localPosition().x, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, PackagePopupTexts,
                         ::testing::Values(TextCase{"NoAds", eActiveFunctionType::AFT_NoAds,
                                                    "Removes all ads for $201.99.", "", false},
                                           TextCase{"NoAds2", eActiveFunctionType::AFT_NoAds2,
                                                    "Removes all ads for $202.99.", "", true},
                                           TextCase{"Goldx2", eActiveFunctionType::AFT_Goldx2,
                                                    "Doubles all gold you earn, forever.", "Gold x2 forever",
                                                    false},
                                           TextCase{"SpecialGoldx2", eActiveFunctionType::AFT_SpecialGoldx2,
                                                    "Doubles all gold and adds bonus gifts for $204.99.",
                                                    "Gold x2 forever + bonus gifts", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The package button beside an ad button offers the no-ads package until it is bought.
TEST_F(PopupPackageInfoBaseTest, TheAdButtonsPackageTapOpensTheNoAdsOfferUntilItIsBought) {
    const cNormalCashPackage_Shop& noAds = Row(eActiveFunctionType::AFT_NoAds);
    // The monitor sits on a bare object with no ad button around it, since only its package tap is
    // tested.
    auto* monitor = engine::GameObject::Create("AdBtn")->AddComponent<ADPassMonitor>();
    monitor->OnClickADPackage();
    auto* popup = Popups().Get<PopupPackageInfoBase>(ePopupType::ADPackageInfo);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->price->text(), Price(noAds.IapIdx));
    popup->ClosePopup();
    // The first popup must be gone before the second tap, or the final check would find the old
    // one and fail.
    Frame();

    // Records a permanent purchase straight in the save document, with no store involved. The next
    // tap has to find it there and open nothing.
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, noAds.ProductID, eBuyType::BT_Infinity,
                                       eActiveFunctionType::AFT_NoAds);
    monitor->OnClickADPackage();
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::ADPackageInfo));
}

TEST_F(PopupPackageInfoBaseTest, ClosesOnlyAfterItsOwnPackagesGrantWithItsNotice) {
    PopupPackageInfoBase* popup = PopupPackageInfoBase::OpenPackage(Row(eActiveFunctionType::AFT_Goldx2));
    ASSERT_TRUE(popup);
    // The popup listens for grants only from its first activation, so a frame has to pass before a
    // grant is announced.
    Frame();
    // The grant of another package must leave this popup open; only the matching product ID closes
    // it and raises the notice.
    GM().Notify_OnSyncShop(Row(eActiveFunctionType::AFT_NoAds).ProductID);
    EXPECT_TRUE(Popups().IsContain(ePopupType::GoldBoostPackageInfo));
    GM().Notify_OnSyncShop(Row(eActiveFunctionType::AFT_Goldx2).ProductID);
    EXPECT_FALSE(Popups().IsContain(ePopupType::GoldBoostPackageInfo));
    EXPECT_EQ(Notice(), "Gold boost activated.");
}

TEST_F(PopupPackageInfoBaseTest, TheGoldPackShowsItsGoldAndBonusAndClosesWithoutNotice) {
    const cNormalCashPackage_Shop* first = GM().GetBasicGoldPackage(0);
    ASSERT_TRUE(first);
    // The opener returns the base type. The cast shows that a gold package gets the gold popup,
    // and gives null if any other kind was opened.
    auto* popup = dynamic_cast<PopupGoldPackage*>(PopupPackageInfoBase::OpenPackage(*first));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->rewardValue->text(), "50000");
    EXPECT_EQ(popup->saleLabel->text(), "300%");
    EXPECT_TRUE(popup->saleObj->activeSelf());
    EXPECT_EQ(popup->price->text(), Price(first->IapIdx));
    Frame();
    GM().Notify_OnSyncShop(first->ProductID);
    EXPECT_FALSE(Popups().IsContain(ePopupType::GoldPackageInfo1));
    // An empty notice means none was raised, unlike the gold boost, which announces its grant.
    EXPECT_EQ(Notice(), "");
}

TEST_F(PopupPackageInfoBaseTest, ClosingTheSaleOfferMarksItsChapterAndItsTimerRuns) {
    auto* sale =
        Popups().MakePopup<PopupADPackageSale>(ePopupType::ADPackageSale, false, true, ::PopupState::None);
    ASSERT_TRUE(sale);
    // The argument is the chapter that triggered the offer. It ends up in the key that is marked
    // on closing, here ADPass2_Open_Chapter_4.
    sale->InitADPackageSale(4);
    EXPECT_EQ(sale->oriPrice->text(), Price(201));
    EXPECT_EQ(sale->salePrice->text(), Price(202));
    // The value read here is the time left, despite the method's name: above 3590 s just after
    // opening, and zero or less once the offer has ended.
    EXPECT_GT(Doc().GetElapsedTime("ADPass2_Open"), 3590.0);
    sale->ClosePopup();
    EXPECT_EQ(GM().LoadInt("ADPass2_Open_Chapter_4", 0, false), 1);
    EXPECT_FALSE(Popups().IsContain(ePopupType::ADPackageSale));

    // The next ad with chapter 4 the last clear makes only the daily offer.
    ClearChapters(4);
    // This depends on the mark written by the close above: chapter 4 was already offered, so
    // clearing it does not bring its offer back.
    EXPECT_EQ(GM().GetADPass2_Open_Chapter(), 1);
}

TEST_F(PopupPackageInfoBaseTest, BuyingTheDiscountedPackageFromTheOfferClosesBothAndEndsTheOffer) {
    auto* sale =
        Popups().MakePopup<PopupADPackageSale>(ePopupType::ADPackageSale, false, true, ::PopupState::None);
    ASSERT_TRUE(sale);
    sale->InitADPackageSale(2);
    Frame();
    // The buy button of the offer does not buy by itself. It opens the package popup above the
    // offer, and the buy button there starts the purchase.
    ASSERT_TRUE(engine::ui::Driver::Tap("PopupADPackageSale/Board/buyBtn").ok());
    ASSERT_TRUE(Popups().IsContain(ePopupType::ADPackageInfo));
    Frame();
    ASSERT_TRUE(engine::ui::Driver::Tap("PopupPackageInfo/Board/buyBtn").ok());
    // The purchase does not finish within the tap, so the loop runs until the pass is active, and
    // the wait is bounded so that a lost purchase fails the test.
    ASSERT_TRUE(H().RunUntil([] { return GameManager::Instance()->IsADPass(); }, 60));
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::ADPackageInfo));
    EXPECT_FALSE(Popups().IsContain(ePopupType::ADPackageSale));
    // Once the package is owned the timer has to be over as well, or the offer would still count
    // as running.
    EXPECT_LE(Doc().GetElapsedTime("ADPass2_Open"), 0.0);
    EXPECT_EQ(Notice(), "Purchase complete. Enjoy your package!");
    // Closed by the grant, not by the player: the chapter's offer stays unmarked.
    EXPECT_EQ(GM().LoadInt("ADPass2_Open_Chapter_2", 0, false), 0);
}

}  // namespace
