/*
 * Fills a cash package row and keeps its bought look current. The look is refreshed through the
 * OnSyncBuyDel delegate, which Set installs and runs once and which each shop sync runs again, so
 * a derived row changes the rule by replacing the delegate after calling this Set.
 */
#include "lobby/shop/NormalPackageListBase.h"

#include <utility>

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "lobby/shop/ShopWidgets.h"

using namespace DLL_Datatables;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kNoAdsKey = 528, kGoldx2Key = 291, kSpecialKey = 489;

}  // namespace

void NormalPackageListBase::Set(const cNormalCashPackage_Shop& sData) {
    shopData = sData;
    OnSyncBuyDel = [this] { OnSyncBuyObj(); };
    OnSyncBuyDel();
    const std::string priceText = PopupPackageInfoBase::PriceText(sData.IapIdx);
    for (const auto& label : price) shop_widgets::SetText(label, priceText);
    // Price and bought look are done by now, so a row without an explanation label loses nothing
    // else.
    if (!explain) return;
    switch (sData.ActiveFunctionType) {
        case eActiveFunctionType::AFT_NoAds:
        case eActiveFunctionType::AFT_NoAds2:
            shop_widgets::SetText(explain, NuvLocalization::Format("ui_lobby", kNoAdsKey, priceText));
            break;
        case eActiveFunctionType::AFT_Goldx2:
            shop_widgets::SetText(explain, NuvLocalization::Format("ui_lobby", kGoldx2Key));
            break;
        case eActiveFunctionType::AFT_SpecialGoldx2:
            shop_widgets::SetText(explain, NuvLocalization::Format("ui_lobby", kSpecialKey, priceText));
            break;
        // Other function types keep whatever text the label already has.
        default:
            break;
    }
}

void NormalPackageListBase::ShowBought(bool bought) {
    shop_widgets::SetShown(buyPossibleObj, !bought);
    // Derived from the state the first object ended up in, so the two looks stay opposites.
    shop_widgets::SetShown(buyFinishObj, !shop_widgets::IsShown(buyPossibleObj));
}

void NormalPackageListBase::OnSyncBuyObj() {
    ShowBought(GameManager::Instance()->IsADPass());
}

void NormalPackageListBase::OnSyncBuy() {
    if (OnSyncBuyDel) OnSyncBuyDel();
}

void NormalPackageListBase::SetSyncBuyDel(voidDelegate del) {
    OnSyncBuyDel = std::move(del);
}

void NormalPackageListBase::OnClickCashPackage() {
    if (GameManager::Instance()->IsADPass() || !shopData) return;
    PopupPackageInfoBase::OpenPackage(*shopData);
}

void NormalPackageListBase::OnSyncShop(int32_t sIdx) {
    (void)sIdx;
    // The index is not compared: the look depends on what the player holds, so a sync for another
    // offer can change it too.
    if (shopData) OnSyncBuy();
}
