/*
 * Runs the stamina shop popup, which gives stamina for a rewarded ad or for currency. Open makes
 * the popup and fills its two buttons with table rows chosen by FindRow; a purchase then works on
 * the row held in the button's shopData. The ad path has two steps: the click starts the ad, and
 * OnSuccessShowAD credits the stamina. Both paths make their changes inside one SaveScope and
 * credit through OnSyncReward, while OnSyncAdCount and OnUpdateReward refresh the buttons.
 */
#include "lobby/stamina/PopupStaminaShop.h"

#include "content/BuyShopInfo.h"
#include "content/MissionData.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;

namespace {

void Notice(int32_t key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

bool IsLimitedDaily(const cStamina_Shop& row) {
    return row.BuyLimitType == eBuyLimitType::BLT_Daily;
}

}  // namespace

PopupStaminaShop* PopupStaminaShop::Open() {
    auto* popup = PopupManager::Instance()->MakePopup<PopupStaminaShop>(ePopupType::StaminaShop, false, true,
                                                                        ::PopupState::None);
    // When the popup could not be made, null is handed on to the caller, who has to check for it.
    if (popup) popup->InitStaminaShop();
    return popup;
}

const cStamina_Shop* PopupStaminaShop::FindRow(Role role) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& row : t->Shop_DataTable.Stamina_Shop) {
        // The ad test comes before the limit test, so an ad row that also has a daily limit cannot
        // be taken for the daily purchase row.
        const bool ad = row.AdsType == eAdsType::ADT_StaminaShop;
        switch (role) {
            case Role::Ad:
                if (ad) return &row;
                break;
            case Role::Daily:
                if (!ad && IsLimitedDaily(row)) return &row;
                break;
            case Role::Regular:
                if (!ad && !IsLimitedDaily(row)) return &row;
                break;
        }
    }
    return nullptr;
}

void PopupStaminaShop::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

void PopupStaminaShop::InitStaminaShop() {
    adBtn.Set(FindRow(Role::Ad));
    SetBuyRow();
}

void PopupStaminaShop::SetBuyRow() {
    const cStamina_Shop* daily = FindRow(Role::Daily);
    EnterLobbyData* doc = GameManager::Instance()->enterLobby.get();
    // Without a save document or purchase record nothing counts as bought yet, so the daily row is
    // offered. With a limit of 2 and both purchases used, the count is 0 and the regular row takes
    // its place. If that is missing too, Set receives null and hides the button.
    const bool dailyLeft = daily && (!doc || !doc->buyShopInfo ||
                                     doc->buyShopInfo->GetBuyPossibleCount(ShopType::Stamina, daily->GoodsIdx,
                                                                           daily->BuyLimitCount) > 0);
    buyBtn.Set(dailyLeft ? daily : FindRow(Role::Regular));
}

void PopupStaminaShop::OnClickADStamina() {
    EnterLobbyData* doc = GameManager::Instance()->enterLobby.get();
    // Checked again at the click because the greyed-out button shares this handler; the player
    // then gets a notice instead of an ad.
    if (!doc || !doc->adInfo || !doc->adInfo->IsPossible(eAdsType::ADT_StaminaShop)) return Notice(147);
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_StaminaShop);
}

void PopupStaminaShop::OnSuccessShowAD(eAdsType callState) {
    // The callback names the ad type that finished, and views belonging to other features must not
    // pay out stamina here.
    if (callState != eAdsType::ADT_StaminaShop) return;
    const cStamina_Shop* row = adBtn.shopData ? adBtn.shopData : FindRow(Role::Ad);
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = gm->enterLobby.get();
    if (!row || !doc) return;
    std::vector<cRandomFixReward> rewards(1);
    rewards[0].ItemType = eItemType::IT_Stamina;
    rewards[0].ItemValue = static_cast<float>(row->Stamina);
    {
        // The counted view and its stamina are stored together.
        GameManager::SaveScope scope;
        if (doc->adInfo) doc->adInfo->AddCount(eAdsType::ADT_StaminaShop, 1);
        gm->OnSyncReward(false, RewardTakePlace::Stamina, rewards);
        gm->SaveEnterLobby();
    }
    // Sent after the scope has closed, so listeners refresh from a count that is already updated;
    // this popup redraws its ad button that way.
    gm->Notify_OnSyncAdCount();
    Notice(174);
}

void PopupStaminaShop::OnClickBuyStamina() {
    const cStamina_Shop* row = buyBtn.shopData;
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = gm->enterLobby.get();
    if (!row || !doc) return;
    // Comes before the first change, so a player who cannot pay leaves with nothing recorded.
    if (!gm->CheckEnoughCost(row->NeedItemType, row->ItemValue, true)) return;
    // The price goes in as a negative reward, so a single call takes and gives. A row costing 50
    // for 20 stamina becomes -50 of the currency and +20 stamina.
    std::vector<cRandomFixReward> rows(2);
    rows[0].ItemType = row->NeedItemType;
    rows[0].ItemValue = -static_cast<float>(row->ItemValue);
    rows[1].ItemType = eItemType::IT_Stamina;
    rows[1].ItemValue = static_cast<float>(row->Stamina);
    {
        // The payment, the daily record, the stamina and the mission count land in one save.
        GameManager::SaveScope scope;
        // The regular row has no daily count to use up, so its purchases are not recorded. The
        // record is created on the first daily purchase.
        if (IsLimitedDaily(*row)) {
            if (!doc->buyShopInfo) doc->buyShopInfo.emplace();
            // Before crediting, so the refresh the credit triggers already sees the purchase.
            doc->buyShopInfo->OnUpdateBuyData(ShopType::Stamina, row->GoodsIdx, eBuyType::BT_Day,
                                              eActiveFunctionType::AFT_None);
        }
        gm->OnSyncReward(false, RewardTakePlace::Stamina, rows);
        if (doc->mission) doc->mission->AddMissionCount(eUserActionType::UAT_EnergyPurchase, 1, 0, true);
        gm->SaveEnterLobby();
    }
    gm->SetAnalyticsLogEvent("BuyStamina_DIA");
    Notice(174);
}

void PopupStaminaShop::OnSyncAdCount() {
    adBtn.Set(FindRow(Role::Ad));
}

void PopupStaminaShop::OnUpdateReward(const UpdateRewardData& updateData) {
    // This moves the button from the daily to the regular row after the last daily purchase, which
    // works because OnClickBuyStamina records the purchase before it credits.
    if (updateData.iUT == eItemUseType::IUT_Finance) SetBuyRow();
}
