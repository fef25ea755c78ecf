/*
 * Fills the gold package popup from the shop row given to Set: the gold amount, the store price
 * and an optional bonus badge.
 */
#include "lobby/popups/PopupGoldPackage.h"

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "lobby/shop/ShopWidgets.h"

using namespace DLL_Datatables;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kPlainNumberKey = 8, kBonusKey = 76;

}  // namespace

void PopupGoldPackage::Set(const cNormalCashPackage_Shop& sData) {
    // The row must be stored before SetPrice, which without it only hides the badge and the old
    // price.
    shopData = sData;
    SetPrice();
}

void PopupGoldPackage::SetPrice() {
    shop_widgets::SetShown(saleObj, false);
    if (engine::ui::Label* l = oriPrice.Get()) l->gameObject()->SetActive(false);
    if (!shopData) return;
    // The first fixed reward with the row's index gives the amount; if none matches, the label
    // keeps its text.
    if (const TableManager* tables = TableManager::Instance())
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == shopData->RewardIdx) {
                shop_widgets::SetText(rewardValue,
                                      NuvLocalization::Format("ui_lobby", kPlainNumberKey, row.ItemValue));
                break;
            }
    ShowPrice(price.Get(), buyBtn.Get(), shopData->IapIdx);
    // A bonus of 0 leaves the badge hidden, while 20 is written into its label before it is shown.
    if (shopData->BonusValue > 0.0f && saleObj) {
        shop_widgets::SetText(saleLabel,
                              NuvLocalization::Format("ui_lobby", kBonusKey, shopData->BonusValue));
        shop_widgets::SetShown(saleObj, true);
    }
}

void PopupGoldPackage::OnSyncShop(int32_t sIdx) {
    if (shopData && sIdx == shopData->ProductID) ClosePopup();
}
