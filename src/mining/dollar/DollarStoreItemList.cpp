/*
 * Draws one good of the dollar shop and carries out its purchase. InitStoreItem ties the row to
 * its shop and reward entries, and the other methods depend on those two pointers. A tap runs
 * CanBuy and opens a confirmation box; OnConfirmBuy runs CanBuy again before it changes anything.
 * SyncLimitCnt recounts the daily limit from the purchase records after a fill, on reward updates,
 * inside each check and after a purchase.
 */
#include "mining/dollar/DollarStoreItemList.h"

#include <vector>

#include "content/BuyShopInfo.h"
#include "content/MissionData.h"
#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupCommon.h"
#include "mining/screen/MiningScreen.h"

using namespace DLL_Datatables;

namespace {

constexpr int kTimeBoxFullKey = 349;

// Wraps the fixed reward as a one-entry list, so the room check and the actual grant work from the
// same content.
std::vector<cRandomReward> Grant(const cFixReward& fix) {
    cRandomReward row;
    row.ItemType = fix.ItemType;
    row.ItemValue = fix.ItemValue;
    return {row};
}

}  // namespace

bool DollarStoreItemList::InitStoreItem(const cDollar_Shop& dolShopData) {
    if (iconPos) {
        // The list is copied first, so destroying the icons cannot disturb the loop. Clearing them
        // lets the same row be filled again.
        const std::vector<engine::Transform*> children = iconPos->children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    shopData = &dolShopData;
    // Cleared before the search, so a good without a reward row cannot keep the previous good's
    // reward. CanBuy refuses while this is null.
    fixReward = nullptr;
    if (const TableManager* tables = TableManager::Instance())
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == dolShopData.FixRewardIDX) {
                fixReward = &row;
                break;
            }
    if (!fixReward) {
        engine::Debug::LogWarning(engine::Format("Dollar_Shop {0}: no FixReward row {1}, the good is hidden",
                                                 dolShopData.GoodsIdx, dolShopData.FixRewardIDX));
        return false;
    }
    GameManager* gm = GameManager::Instance();
    if (iconPos)
        if (auto* icon = gm->MakeIcon<Icon_ETC>(iconPos->gameObject(), "Icon_ETC", false)) {
            icon->Set(fixReward->ItemType, fixReward->ItemValue);
            icon->SetShopImg(dolShopData.IconName);
            // The icon's own amount is hidden, as takeValue below shows it.
            if (icon->val) icon->val->gameObject()->SetActive(false);
            if (icon->bg) icon->bg->SetEnabled(false);
        }
    if (itemName) itemName->SetText(NuvLocalization::Format("ui_name", dolShopData.NameKey));
    if (takeValue)
        takeValue->SetText(
            NuvLocalization::Format("ui_lobby", 8, static_cast<int64_t>(fixReward->ItemValue)));
    if (costValue)
        costValue->SetText(
            NuvLocalization::Format("ui_lobby", 8, GameUtils::NumberFormat(dolShopData.ItemValue, "F2")));
    SyncLimitCnt();
    return true;
}

bool DollarStoreItemList::IsDaily() const {
    return shopData && shopData->BuyLimitType == eBuyLimitType::BLT_Daily;
}

// Goods without a daily limit show neither the counter nor the sold-out cover, and buyPossibleCnt
// keeps its old value for them. That is why CanBuy tests IsDaily before it looks at the count.
void DollarStoreItemList::SyncLimitCnt() {
    if (limitValue) limitValue->gameObject()->SetActive(IsDaily());
    if (soldOutObj) soldOutObj->SetActive(false);
    if (!IsDaily()) return;
    const GameManager* gm = GameManager::Instance();
    // Without purchase records the full limit is available: a limit of 5 is then shown as 5 left
    // of 5.
    buyPossibleCnt = gm->enterLobby && gm->enterLobby->buyShopInfo
                         ? gm->enterLobby->buyShopInfo->GetBuyPossibleCount(
                               ShopType::Dollar, shopData->GoodsIdx, shopData->BuyLimitCount)
                         : shopData->BuyLimitCount;
    if (limitValue)
        limitValue->SetText(
            NuvLocalization::Format("ui_lobby", 425, buyPossibleCnt, shopData->BuyLimitCount));
    if (soldOutObj) soldOutObj->SetActive(buyPossibleCnt <= 0);
}

void DollarStoreItemList::OnUpdateReward(const UpdateRewardData& updateData) {
    (void)updateData;
    // An update can arrive before the row has been filled, when there is no good to count for.
    if (shopData) SyncLimitCnt();
}

// Tests run in the order daily limit, dollars, time box room, and stop at the first refusal. The
// count is refreshed first, so the answer rests on the current records and not on what was last
// drawn. With withPopup false, the full-box notice is left out.
bool DollarStoreItemList::CanBuy(bool withPopup) {
    if (!shopData || !fixReward) return false;
    SyncLimitCnt();
    if (IsDaily() && buyPossibleCnt <= 0) return false;
    if (!mining_screen::EnoughCost(eItemType::IT_Dollar, shopData->ItemValue, withPopup)) return false;
    const GameManager* gm = GameManager::Instance();
    if (gm->enterLobby && gm->enterLobby->boxInfo &&
        !gm->enterLobby->boxInfo->HasRoomFor(Grant(*fixReward))) {
        if (withPopup) mining_screen::Notice(kTimeBoxFullKey);
        return false;
    }
    return true;
}

void DollarStoreItemList::OnClickBuy() {
    if (!CanBuy(true)) return;
    // The box is answered later, when this row may be gone, so the callback holds a reference and
    // tests it before use.
    const engine::Ref<DollarStoreItemList> self(this);
    PopupCommon::Show(
        PopupCommon::Type::TwoBtn, std::string(),
        NuvLocalization::Format("ui_lobby", 510, NuvLocalization::Format("ui_name", shopData->NameKey)),
        [self] {
            if (self) self->OnConfirmBuy();
        },
        nullptr);
}

void DollarStoreItemList::OnConfirmBuy() {
    // The box may have been one of two stacked ones: what the first bought counts here.
    if (!CanBuy(true)) return;
    GameManager* gm = GameManager::Instance();
    const cDollar_Shop& good = *shopData;
    const std::vector<cRandomReward> grant = Grant(*fixReward);
    {
        // The record, the payment and the good reach storage together or not at all.
        GameManager::SaveScope scope;
        if (IsDaily()) {
            // The first limited purchase creates the records that the next line writes to.
            if (!gm->enterLobby->buyShopInfo) gm->enterLobby->buyShopInfo.emplace();
            gm->enterLobby->buyShopInfo->OnUpdateBuyData(ShopType::Dollar, good.GoodsIdx, eBuyType::BT_Day,
                                                         eActiveFunctionType::AFT_None);
        }
        cRandomReward pay;
        pay.ItemType = eItemType::IT_Dollar;
        // The price goes in as a negative amount, so a good costing 300 changes the dollars by
        // -300.
        pay.ItemValue = -static_cast<float>(good.ItemValue);
        gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{pay});
        gm->OnSyncReward(true, RewardTakePlace::DollarShop, grant);
        // Buying stamina also counts once towards the energy purchase mission, inside the same
        // save as the purchase.
        if (grant.front().ItemType == eItemType::IT_Stamina && gm->enterLobby->mission)
            gm->enterLobby->mission->AddMissionCount(eUserActionType::UAT_EnergyPurchase, 1, 0, true);
    }
    // Redrawn after the purchase, so that using up the last one brings up the sold-out cover at
    // once.
    SyncLimitCnt();
}
