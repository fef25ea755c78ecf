// The stamina shop over the shipped rows: ad stamina beyond the maximum, the day's discounted diamond
// row until its purchases are used, then the regular row, and the diamond shortage box.
#include "lobby/stamina/PopupStaminaShop.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/BuyShopInfo.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"
#include "framework/pooling/ObjectPathData.h"
#include "sdk/Analytics.h"
#include "testkit/framework/PopupTestFixture.h"
#include "ui/Driver.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

// Starts with the popup's name because Driver resolves paths from there; the helpers below add the
// rest.
constexpr const char* kRoot = "PopupStaminaShop/Board/";

// Each test gets fresh tables, a new save document and empty analytics, then opens the real popup
// and reads it by path. The tables are reset on both sides of a test because one test removes rows
// from the shared instance.
class PopupStaminaShopTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        TableManager::ResetInstance();
        PopupStaminaShop::RegisterTemplate();
        // The shop's own template ahead of the fixture's plain stand-in.
        ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        data.UIPathList.insert(data.UIPathList.begin(),
                               cPopupPath{ePopupType::StaminaShop, PopupStaminaShop::kTemplatePath});
        // Registers the changed copy of the path list, which has to happen before a test opens the
        // shop.
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        GameManager& gm = *GameManager::Instance();
        gm.InitPlayerData("tok");
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->FirstInit();
        // Lets a test take the last event sent as its own.
        sdk::Analytics::Reset();
    }
    void TearDown() override {
        TableManager::ResetInstance();
        PopupFixture::TearDown();
    }
    static EnterLobbyData& Doc() { return *GameManager::Instance()->enterLobby; }
    static std::string Text(const std::string& path) { return Driver::Text(kRoot + path).value_or("<none>"); }
    static bool Visible(const std::string& path) { return Driver::IsVisible(kRoot + path); }
    PopupStaminaShop* Open() {
        PopupStaminaShop* shop = PopupStaminaShop::Open();
        // One frame is run so that the popup's texts and visibility can be read right after
        // opening.
        Frame();
        return shop;
    }
};

TEST_F(PopupStaminaShopTest, AnAdAddsItsStaminaBeyondTheMaximumAndClearsTheAnchor) {
    Doc().staminaInfo->value = 28;
    // A real anchor date is set so that its clearing below is visible.
    Doc().staminaInfo->saveDateTime = engine::DeviceClock::Now();
    PopupStaminaShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Text("adBtn/chargeValue"), "10");
    EXPECT_EQ(Text("adBtn/btn/needValue"), "Free");
    // The daily limit is taken from the save data, so the test only relies on it falling by one.
    const int32_t adsLeft = Doc().GetAdPossibleCount(eAdsType::ADT_StaminaShop);
    EXPECT_EQ(Text("adBtn/limitValue"), "Left today: " + std::to_string(adsLeft));

    shop->OnSuccessShowAD(eAdsType::ADT_StaminaShop);
    // An ad that belongs to another feature must be ignored: stamina ends at 28 + 10 = 38, not 48,
    // and only one use is counted.
    shop->OnSuccessShowAD(eAdsType::ADT_TimeBox_1);
    Frame();
    EXPECT_EQ(Doc().staminaInfo->value, 38);
    EXPECT_TRUE(IsMinDate(Doc().staminaInfo->saveDateTime));
    EXPECT_EQ(Text("adBtn/limitValue"), "Left today: " + std::to_string(adsLeft - 1));
}

TEST_F(PopupStaminaShopTest, ThreeDailyBuysSwitchToTheRegularPriceUntilTheDailyReset) {
    Doc().financeAsset[eFinanceType::FT_Dia] = 1000;
    Doc().staminaInfo->value = 0;
    Open();
    // The labels are read before each tap, so the remaining count goes 3, 2, 1 while the
    // discounted price stays at 50.
    for (int bought = 0; bought < 3; ++bought) {
        SCOPED_TRACE(bought);
        EXPECT_TRUE(Visible("buyBtn/btn/discount"));
        EXPECT_EQ(Text("buyBtn/btn/discount/discountOriValue"), "100");
        EXPECT_EQ(Text("buyBtn/btn/discount/discountCurValue"), "50");
        EXPECT_EQ(Text("buyBtn/limitValue"), "Left today: " + std::to_string(3 - bought));
        ASSERT_TRUE(Driver::Tap(std::string(kRoot) + "buyBtn/btn"));
    }
    // Three buys at 50 take 150 of the 1000 diamonds, and each buy adds 30 stamina.
    EXPECT_EQ(Doc().financeAsset[eFinanceType::FT_Dia], 850);
    EXPECT_EQ(Doc().staminaInfo->value, 90);
    EXPECT_EQ(Doc().mission->GetRecordCount(eUserActionType::UAT_EnergyPurchase), 3);
    // The regular row, without the discount look.
    EXPECT_FALSE(Visible("buyBtn/btn/discount"));
    // The regular row has no daily limit to show, so the label is hidden as well.
    EXPECT_FALSE(Visible("buyBtn/limitValue"));
    EXPECT_EQ(Text("buyBtn/btn/needValue"), "100");
    // The fourth buy costs the full 100: 850 becomes 750.
    ASSERT_TRUE(Driver::Tap(std::string(kRoot) + "buyBtn/btn"));
    EXPECT_EQ(Doc().financeAsset[eFinanceType::FT_Dia], 750);
    EXPECT_EQ(sdk::Analytics::Sent().back().name, "BuyStamina_DIA");

    Doc().InvokAll_ResetDay();
    // The popup is still open from before the reset, so it is initialised again to show the
    // restored discount.
    PopupManager::Instance()->Get<PopupStaminaShop>(ePopupType::StaminaShop)->InitStaminaShop();
    EXPECT_TRUE(Visible("buyBtn/btn/discount"));
    EXPECT_EQ(Text("buyBtn/limitValue"), "Left today: 3");
}

TEST_F(PopupStaminaShopTest, ADiamondShortageOpensTheShopQuestionAndTakesNothing) {
    // One diamond below the discounted price of 50.
    Doc().financeAsset[eFinanceType::FT_Dia] = 49;
    const int64_t stamina = Doc().staminaInfo->value;
    Open();
    ASSERT_TRUE(Driver::Tap(std::string(kRoot) + "buyBtn/btn"));
    EXPECT_EQ(Popups().CurrentPopup()->PopupType, ePopupType::Common);
    EXPECT_EQ(Doc().financeAsset[eFinanceType::FT_Dia], 49);
    EXPECT_EQ(Doc().staminaInfo->value, stamina);
    // A refused purchase must not use up one of the day's three.
    EXPECT_EQ(Doc().buyShopInfo->GetBuyPossibleCount(ShopType::Stamina, 2, 3), 3);
}

TEST_F(PopupStaminaShopTest, AShortageOfStaminaOpensTheShopFilled) {
    Doc().staminaInfo->value = 0;
    // The check itself returns false, and its last argument makes it open the matching shop.
    EXPECT_FALSE(GameManager::Instance()->CheckEnoughCost(eItemType::IT_Stamina, 5, true));
    Frame();
    EXPECT_EQ(Popups().CurrentPopup()->PopupType, ePopupType::StaminaShop);
    EXPECT_TRUE(Visible("adBtn"));
    EXPECT_TRUE(Visible("buyBtn"));
}

TEST_F(PopupStaminaShopTest, ARoleWithoutARowLeavesItsButtonHidden) {
    auto& rows = TableManager::Instance()->Shop_DataTable.Stamina_Shop;
    // Removes the ad row from the shared table before the popup opens; the diamond rows stay, so
    // only the ad button loses its data.
    std::erase_if(rows, [](const cStamina_Shop& r) { return r.AdsType == eAdsType::ADT_StaminaShop; });
    Open();
    EXPECT_FALSE(Visible("adBtn"));
    EXPECT_TRUE(Visible("buyBtn"));
}

}  // namespace
