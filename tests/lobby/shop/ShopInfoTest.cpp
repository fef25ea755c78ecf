// The shop page on the shipped shop tables: which package rows are listed, the diamond rows' bonus
// look, the tabs and the spring to a section, the draw marker, and the price label without a price.
#include "lobby/ShopInfo.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/BuyShopInfo.h"
#include "data/save/EnterLobbyData.h"
#include "engine/platform/Debug.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "lobby/shop/DiaStoreItemList.h"
#include "lobby/shop/DiaStoreNameList.h"
#include "lobby/shop/NormalPackageListBase.h"
#include "lobby/shop/ShopDrawListBase.h"
#include "testkit/lobby/ShopFixture.h"
#include "ui/Layout.h"
#include "ui/Tween.h"

namespace {

using namespace DLL_Datatables;

// Both section paths start inside the shop page and lie under the second tab's table, so that tab
// must be open before FindPage can reach them.
constexpr const char* kPackages = "verticalScrollView/assetShopTable/PackageNameList/table";
constexpr const char* kDiamonds = "verticalScrollView/assetShopTable/DiaStoreNameList/listGrid";

// The lists are read from the live object tree, so they hold what the page built and in the order
// it built it. Purchases, versions and prices have to be set before the page opens, or be followed
// by InitShopInfo, because the rows take their state when they are built.
class ShopInfoTest : public lobbytest::ShopFixture {
  protected:
    // Row names in child order. A table that is not found gives an empty list, which then shows up
    // as a mismatch in the comparison.
    static std::vector<std::string> PackageRows() {
        std::vector<std::string> names;
        if (engine::GameObject* table = FindPage(kPackages))
            for (engine::Transform* child : table->transform()->children())
                names.push_back(child->gameObject()->name);
        return names;
    }
    // Pointers into the current rows; fetch them again after the page is rebuilt.
    static std::vector<DiaStoreItemList*> DiamondRows() {
        std::vector<DiaStoreItemList*> rows;
        if (engine::GameObject* grid = FindPage(kDiamonds))
            for (engine::Transform* child : grid->transform()->children())
                rows.push_back(child->gameObject()->GetComponent<DiaStoreItemList>());
        return rows;
    }
    // The page with its second tab (packages and diamonds) open.
    ShopInfo* OpenAssetTab() {
        ShopInfo* page = OpenShopPage();
        if (page) page->ForcedTabChange(ShopFormation::RemoveAD, false);
        // Gives the newly shown tab one frame before its rows are read.
        Frame();
        return page;
    }
    // Writes the purchase straight into the save data, without going through the store.
    static void BuyPackage(eActiveFunctionType aT, int32_t productId) {
        Doc().buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, productId, eBuyType::BT_Infinity, aT);
    }
};

// One listing situation; `rows` holds the expected object names in display order.
struct ListingCase {
    const char* name;
    const char* subVersion;
    bool goldx2Owned;
    std::vector<std::string> rows;
};

class ShopPackageListing : public ShopInfoTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ShopPackageListing, ListsTheGoldBoostRowsByVersionAndOwnership) {
    const ListingCase& c = GetParam();
    // The version and the ownership both decide which rows are made, so they are set before the
    // page opens.
    Doc().playerData->subVersion = c.subVersion;
    if (c.goldx2Owned) BuyPackage(eActiveFunctionType::AFT_Goldx2, 203);
    ASSERT_TRUE(OpenAssetTab());
    EXPECT_EQ(PackageRows(), c.rows);
    // An owned package stays listed at version 23, which otherwise drops it, but shows its
    // finished state in place of the buy button.
    if (c.goldx2Owned) {
        auto* row =
            FindPage(std::string(kPackages) + "/Package_Goldx2")->GetComponent<NormalPackageListBase>();
        EXPECT_TRUE(row->buyFinishObj->activeSelf());
        EXPECT_FALSE(row->buyPossibleObj->activeSelf());
    }
}

// At 22 both gold boosts are offered, and from 23 only the special one. Text that is no number is
// handled like a current version. Owning Package_Goldx2 brings its row back and removes the
// special row.
INSTANTIATE_TEST_SUITE_P(
    Versions, ShopPackageListing,
    ::testing::Values(
        ListingCase{"Before23", "22", false, {"Package_NoAds", "Package_Goldx2", "Package_SpecialGoldx2"}},
        ListingCase{"From23", "23", false, {"Package_NoAds", "Package_SpecialGoldx2"}},
        ListingCase{"NotANumberIsCurrent", "beta", false, {"Package_NoAds", "Package_SpecialGoldx2"}},
        ListingCase{"Goldx2Owned", "23", true, {"Package_NoAds", "Package_Goldx2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopInfoTest, APaidBonusLosesItsLookAndTheBannerHidesWhenNoRowShowsOne) {
    // Marks goods 1 as bought, which is the first diamond row; the other five keep their bonus.
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::Dia, 1, eBuyType::BT_Infinity,
                                       eActiveFunctionType::AFT_None);
    ShopInfo* page = OpenAssetTab();
    ASSERT_TRUE(page);
    auto rows = DiamondRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(rows[0]->IsBonusShown());
    EXPECT_EQ(rows[0]->buyBtn->normalSprite(), DiaStoreItemList::kNormalSprite);
    EXPECT_TRUE(rows[1]->IsBonusShown());
    EXPECT_EQ(rows[1]->buyBtn->normalSprite(), DiaStoreItemList::kBonusSprite);
    EXPECT_EQ(rows[1]->bonusTakeValue->text(), "1100");
    // One remaining bonus is enough to keep the banner.
    EXPECT_TRUE(FindPage("verticalScrollView/assetShopTable/DiaStoreNameList/diaBonusObj")->activeSelf());

    // Together with goods 1 bought above, this uses up the bonus of all six rows.
    for (int32_t goods = 2; goods <= 6; ++goods)
        Doc().buyShopInfo->OnUpdateBuyData(ShopType::Dia, goods, eBuyType::BT_Infinity,
                                           eActiveFunctionType::AFT_None);
    // The open page does not have the new purchases in its rows yet, so it is set up again and its
    // rows are read afresh instead of reusing `rows`.
    page->InitShopInfo();
    page->ForcedTabChange(ShopFormation::Dia, false);
    Frame();
    for (DiaStoreItemList* row : DiamondRows()) EXPECT_FALSE(row->IsBonusShown());
    // FindPage gives null for an object that is not showing, so null here means hidden and not a
    // missing banner.
    EXPECT_EQ(FindPage("verticalScrollView/assetShopTable/DiaStoreNameList/diaBonusObj"), nullptr)
        << "the banner hides";
}

TEST_F(ShopInfoTest, AMissingPriceShowsADashAndDisablesTheBuyButton) {
    // Works on a copy of the price list and puts it back without one entry before the page opens,
    // since the rows fill their labels from it.
    std::map<std::string, std::string> prices = sdk::Store::Products();
    // 101 is the shop id behind the first diamond row.
    prices.erase(NuvIAP::ProductIdOf(101));
    sdk::Store::SetProducts(prices);
    ASSERT_TRUE(OpenAssetTab());
    auto rows = DiamondRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->costValue->text(), "-");
    EXPECT_FALSE(rows[0]->buyBtn->isEnabled());
    // The neighbouring row keeps its price and its button, so one missing price affects only its
    // own row.
    EXPECT_EQ(rows[1]->costValue->text(), "$102.99");
    EXPECT_TRUE(rows[1]->buyBtn->isEnabled());
}

TEST_F(ShopInfoTest, TheDrawTabNeverScrollsAndTheDiamondTabSpringsToItsSection) {
    ShopInfo* page = OpenShopPage();
    ASSERT_TRUE(page);
    engine::GameObject* view = page->verticalScrollView->gameObject();
    page->ForcedTabChange(ShopFormation::EquipItemDraw, true);
    EXPECT_TRUE(page->tabToggles[0]->value());
    EXPECT_TRUE(page->drawShopTable->gameObject()->activeSelf());
    EXPECT_FALSE(page->assetShopTable->gameObject()->activeSelf());
    auto* spring = view->GetComponent<engine::ui::SpringPanel>();
    // Either no spring component or one at rest counts as not scrolling, as the view may not have
    // needed one yet.
    EXPECT_TRUE(!spring || !spring->isMoving());

    page->ForcedTabChange(ShopFormation::RemoveAD, false);
    EXPECT_TRUE(page->tabToggles[1]->value());
    // Looked up again after each tab change because the component may have been added in between.
    spring = view->GetComponent<engine::ui::SpringPanel>();
    EXPECT_TRUE(!spring || !spring->isMoving());

    // The diamond shortage box sends tab 3.
    page->OnChangeCenter(LobbyUIState::Shop, true, 3, false);
    // Packages and diamonds share the second toggle, so tab 3 selects toggle 1 and differs from
    // RemoveAD only in the scroll.
    EXPECT_TRUE(page->tabToggles[1]->value());
    spring = view->GetComponent<engine::ui::SpringPanel>();
    ASSERT_TRUE(spring && spring->isMoving());
    EXPECT_EQ(spring->strength, ShopInfo::kSpringStrength);
    engine::GameObject* section = FindPage(kDiamonds);
    // The section's position in the view's own space, which does not change as the view moves.
    const engine::Vector3 p = view->transform()->InverseTransformPoint(section->transform()->position());
    const float h = view->GetComponent<engine::ui::Panel>()->viewSize().y;
    // The view moves so that the section rests a quarter of the view's height above the centre.
    // With a height of 800 and the section at -600, the target is 200 + 600 = 800, and 800 - 600
    // puts the section at 200.
    EXPECT_FLOAT_EQ(spring->target.y, h / 4.0f - p.y);
    // The scroll is vertical only, so x keeps its present value.
    EXPECT_FLOAT_EQ(spring->target.x, view->transform()->localPosition().x);
}

// `expectedButton` is an index into the draw row's buyObjs.
struct MarkerCase {
    const char* name;
    int64_t dia;
    int expectedButton;
};

class ShopDrawMarker : public ShopInfoTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ShopDrawMarker, SitsOnTheLastButtonThePlayerCanPayElseTheFirst) {
    ShopInfo* page = OpenShopPage();
    ASSERT_TRUE(page);
    // Set before the marker is made, because the choice of button depends on the diamonds held at
    // that moment.
    SetDia(GetParam().dia);
    page->MakeDrawTargetEffect(false);
    ASSERT_TRUE(page->drawTargetEffect);
    const auto& buttons = page->drawList->buyObjs;
    EXPECT_EQ(page->drawTargetEffect->transform()->parent(),
              buttons[static_cast<size_t>(GetParam().expectedButton)].btn->transform());
    EXPECT_TRUE(page->drawTargetEffect->activeSelf());
    auto* tween = page->touchEffect->GetComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(tween);
    // The touch hint moves between 60 and 40 above its anchor.
    EXPECT_EQ(tween->to.y, 40.0f);
    EXPECT_EQ(tween->from.y, 60.0f);
    // Checking what the player can pay must stay silent: even with no diamonds, no shortage box
    // opens.
    EXPECT_FALSE(Popups().IsContain(ePopupType::Common));

    // The marker is still there after 2.6 seconds and gone by 2.8, so its lifetime ends between
    // the two.
    Seconds(2.6);
    EXPECT_TRUE(page->drawTargetEffect->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(page->drawTargetEffect->activeSelf());
    EXPECT_FALSE(page->touchEffect->activeSelf());
}

// 1000 diamonds cover the ten-item draw at 450, so the marker takes button 1. 100 cover only the
// first button, and 0 cover neither, which falls back to button 0.
INSTANTIATE_TEST_SUITE_P(Diamonds, ShopDrawMarker,
                         ::testing::Values(MarkerCase{"BothPayable", 1000, 1},
                                           MarkerCase{"OnlyTheFirst", 100, 0}, MarkerCase{"None", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopInfoTest, APackageRowNamingNoPopupOpensNothing) {
    // A copy, so changing the popup name leaves the shared table as it was.
    cNormalCashPackage_Shop row = *PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds);
    row.PopupPrefabName = "NoSuchPopup";
    engine::LogCapture logs;
    EXPECT_EQ(PopupPackageInfoBase::OpenPackage(row), nullptr);
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);
    EXPECT_TRUE(std::any_of(logs.Entries().begin(), logs.Entries().end(), [](const engine::LogEntry& e) {
        return e.text == "PopupPrefabName NoSuchPopup names no popup";
    }));
    // The same row opens once its name matches a popup, and an all-lower-case spelling is
    // accepted.
    row.PopupPrefabName = "adpackageinfo";
    EXPECT_NE(PopupPackageInfoBase::OpenPackage(row), nullptr);
}

}  // namespace
