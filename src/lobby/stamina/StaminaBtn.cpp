/*
 * Fills the widgets of one stamina shop row from a table row. Set hides the row, clears the parts
 * that depend on the look, then chooses between the ad look, the discount look while purchases are
 * left, and the plain price, and finally shows the row again. The small helpers skip references
 * that are not linked, so a layout may leave widgets out.
 */
#include "lobby/stamina/StaminaBtn.h"

#include "content/BuyShopInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "lobby/stamina/PopupStaminaShop.h"

using namespace DLL_Datatables;

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}

void ShowWidget(engine::Component* w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void StaminaBtn::Set(const cStamina_Shop* sData) {
    Show(obj, false);
    // Stored before the null check, so a hidden row also drops its old data and a purchase click
    // finds no row to work on.
    shopData = sData;
    if (!sData) return;
    // The same widgets serve different rows over time. When the daily row gives way to the regular
    // one, its discount parts would otherwise stay visible.
    for (const auto& label : needValue) ShowWidget(label.Get(), false);
    for (const auto& d : discountObjs) Show(d, false);
    EnterLobbyData* doc = GameManager::Instance()->enterLobby.get();
    const std::string charge = NuvLocalization::Format("ui_lobby", 5, sData->Stamina);
    SetText(chargeValue, charge);

    if (sData->AdsType == eAdsType::ADT_StaminaShop) {
        const bool possible = doc && doc->adInfo && doc->adInfo->IsPossible(eAdsType::ADT_StaminaShop);
        ShowWidget(btn.Get(), possible);
        Show(offBtn, !possible);
        const int32_t left = doc ? doc->GetAdPossibleCount(eAdsType::ADT_StaminaShop) : 0;
        ShowWidget(limitValue.Get(), true);
        SetText(limitValue, NuvLocalization::Format("ui_lobby", 172, left));
        // There is one such label on the active button and one on the greyed-out button, so both
        // get the text and either can be shown.
        for (const auto& label : needValue) {
            ShowWidget(label.Get(), true);
            SetText(label, NuvLocalization::Format("ui_lobby", 173));
        }
    } else {
        ShowWidget(btn.Get(), true);
        Show(offBtn, false);
        ShowWidget(limitValue.Get(), false);
        // With no purchase record the whole limit is still left. A limit of 2 then gives 2 and the
        // discount look; a limit of 0 gives the plain price.
        const int32_t left = doc && doc->buyShopInfo
                                 ? doc->buyShopInfo->GetBuyPossibleCount(ShopType::Stamina, sData->GoodsIdx,
                                                                         sData->BuyLimitCount)
                                 : sData->BuyLimitCount;
        if (left <= 0) {
            for (const auto& label : needValue) {
                ShowWidget(label.Get(), true);
                SetText(label, NuvLocalization::Format("ui_lobby", 5, sData->ItemValue));
            }
        } else {
            ShowWidget(limitValue.Get(), true);
            SetText(limitValue, NuvLocalization::Format("ui_lobby", 172, left));
            // The old price comes from the regular row: if that costs 100 and this row 50, the
            // labels read 100 and 50. Without a regular row the old price reads 0.
            const cStamina_Shop* regular = PopupStaminaShop::FindRow(PopupStaminaShop::Role::Regular);
            SetText(discountOriValue,
                    NuvLocalization::Format("ui_lobby", 5, regular ? regular->ItemValue : 0));
            SetText(discountCurValue, NuvLocalization::Format("ui_lobby", 5, sData->ItemValue));
            for (const auto& d : discountObjs) Show(d, true);
        }
        const TableManager* t = TableManager::Instance();
        // If the table or the item is not found, the icon keeps its previous sprite.
        if (const cItem_Attribute* item =
                t ? GetItemAttribute(t->Item_DataTable, sData->NeedItemType) : nullptr)
            if (engine::ui::Sprite* icon = buyItemType.Get()) icon->spriteName = item->IconImageSmall;
    }
    Show(obj, true);
}
