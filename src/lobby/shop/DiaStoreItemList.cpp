/*
 * Fills one diamond offer from its table row and decides whether the first-purchase bonus is still
 * on show. The row keeps a copy of its offer, which the buy button and the later sync both work
 * from. A click only starts the purchase; the look changes when OnSyncShop reports the offer's own
 * index, which raises a notice and runs the whole fill again against the updated purchase record.
 */
#include "lobby/shop/DiaStoreItemList.h"

#include "content/BuyShopInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "lobby/shop/ShopWidgets.h"
#include "services/NuvIAP.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kPlainNumberKey = 8, kBonusKey = 5, kBoughtKey = 189;

}  // namespace

// Starts by undoing an earlier fill, because OnSyncShop runs it again on the same row: without the
// reset the bonus look would stay and a second icon would be added to the first.
void DiaStoreItemList::InitDiaStoreItem(const cDia_Shop& diaShopData) {
    shop_widgets::SetShown(bonusObj, false);
    if (ui::Button* b = buyBtn.Get()) b->SetNormalSprite(kNormalSprite);
    if (engine::Transform* pos = iconPos.Get()) shop_widgets::DestroyChildren(pos->gameObject());

    shopData = diaShopData;
    GameManager* gm = GameManager::Instance();
    if (engine::Transform* pos = iconPos.Get())
        if (Icon_ETC* icon = gm->MakeIcon<Icon_ETC>(pos->gameObject(), "Icon_ETC", false)) {
            icon->Set(eItemType::IT_Dia, static_cast<float>(diaShopData.Dia));
            icon->SetShopImg(diaShopData.IconName);
            // The icon's own amount and background are switched off, since takeValue already shows
            // the amount on the row.
            if (ui::Label* val = icon->val.Get()) val->gameObject()->SetActive(false);
            if (ui::Sprite* bg = icon->bg.Get()) bg->SetEnabled(false);
        }
    if (ui::Label* name = itemName.Get()) {
        name->SetText(NuvLocalization::Format("ui_name", diaShopData.NameKey));
        name->gameObject()->SetActive(true);
    }
    shop_widgets::SetText(takeValue, NuvLocalization::Format("ui_lobby", kPlainNumberKey, diaShopData.Dia));
    PopupPackageInfoBase::ShowPrice(costValue.Get(), buyBtn.Get(), diaShopData.IapIdx);

    const EnterLobbyData* doc = gm->enterLobby.get();
    // Without a save or a purchase record the bonus counts as not yet paid, so an offer that has
    // one shows it.
    const bool bonusPaid =
        doc && doc->buyShopInfo && doc->buyShopInfo->IsBuy(ShopType::Dia, diaShopData.GoodsIdx);
    if (diaShopData.FirstPurchaseBonusValue > 0.0f && !bonusPaid) {
        if (ui::Button* b = buyBtn.Get()) b->SetNormalSprite(kBonusSprite);
        shop_widgets::SetShown(bonusObj, true);
        shop_widgets::SetText(
            bonusValue, NuvLocalization::Format("ui_lobby", kBonusKey, diaShopData.FirstPurchaseBonusValue));
        // The total with the bonus, beside the plain amount in takeValue: an offer of 100 with a
        // bonus of 50 shows 100 there and 150 here.
        shop_widgets::SetText(bonusTakeValue,
                              NuvLocalization::Format("ui_lobby", kPlainNumberKey,
                                                      diaShopData.Dia + diaShopData.FirstPurchaseBonusDia));
    }
}

bool DiaStoreItemList::IsBonusShown() const {
    return shop_widgets::IsShown(bonusObj);
}

void DiaStoreItemList::OnSyncShop(int32_t sIdx) {
    // Syncs for other offers also arrive here, so those, and any that come before the row is
    // filled, are ignored.
    if (!shopData || sIdx != shopData->GoodsIdx) return;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kBoughtKey));
    // A copy, because InitDiaStoreItem assigns to shopData while still reading its parameter;
    // passing *shopData would make both the same object.
    const cDia_Shop row = *shopData;
    InitDiaStoreItem(row);
}

void DiaStoreItemList::OnClickBuy() {
    if (shopData) NuvIAP::Instance()->Purchase(shopData->IapIdx);
}

void DiaStoreItemList::BtnColorInit() {
    ui::Button* b = buyBtn.Get();
    if (!b) return;
    b->defaultColor = GameUtils::GetColor("FFFFFF");
    b->hover = GameUtils::GetColor("FFFFFF");
    b->pressed = GameUtils::GetColor("B7A37B");
    b->disabledColor = GameUtils::GetColor("808080");
}
