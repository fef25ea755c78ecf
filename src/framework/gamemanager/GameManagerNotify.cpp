/*
 * Passes game events on to the listeners in gameNotificationList and does the bookkeeping that
 * belongs to some of them. Plain forwarders are generated from the hook list by a macro, while
 * hooks that need more are written out by hand. Those filter empty amounts, walk the list in their
 * own order, or bring saved data up to date before listeners hear of the change. A shown ad takes
 * the longest path: counters first, then the listeners, and last a possible package offer.
 */
#include <algorithm>

#include "battle/EnemyBase.h"
#include "battle/IngameData.h"
#include "content/PopupADPackageSale.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Draw_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"

void GameManager::AttachGameNotification(GameNotification* node) {
    // No check for duplicates: a node attached twice is listed twice and called twice.
    gameNotificationList.emplace_back(node);
}

void GameManager::DetachGameNotification(GameNotification* node) {
    const engine::Ref<GameNotification> gone(node);
    // Removes the first matching entry only, so each attach needs its own detach. An unknown node
    // is ignored.
    auto it = std::find(gameNotificationList.begin(), gameNotificationList.end(), gone);
    if (it != gameNotificationList.end()) gameNotificationList.erase(it);
}

void GameManager::RemoveDestroyedNotification(GameNotification* node) {
    const engine::Ref<GameNotification> gone(node);
    // Unlike a detach, this drops every entry of the node, since none may remain once it is
    // destroyed.
    std::erase(gameNotificationList, gone);
}

// Hook and listener method share one name here, so a hook whose names differ must have its own
// body.
#define STARHOLD_NOTIFY_DEF_Plain(name, params, args)               \
    void GameManager::Notify_##name params {                        \
        Broadcast([&](GameNotification& node) { node.name args; }); \
    }
// Expands to nothing, leaving the definition to the handwritten body below; generating one as well
// would define the method twice.
#define STARHOLD_NOTIFY_DEF_Own(name, params, args)
// Pastes the kind onto the macro prefix, so each entry of the hook list selects its own expansion.
#define STARHOLD_NOTIFY_DEF_(name, params, args, kind) STARHOLD_NOTIFY_DEF_##kind(name, params, args)
STARHOLD_GAME_NOTIFICATION_HOOKS(STARHOLD_NOTIFY_DEF_)
#undef STARHOLD_NOTIFY_DEF_
#undef STARHOLD_NOTIFY_DEF_Own
#undef STARHOLD_NOTIFY_DEF_Plain

void GameManager::Notify_OnUpdate_Gold(float gold) {
    // Only an exact zero is dropped; negative amounts, such as spending, still reach the
    // listeners.
    if (gold == 0.0f) return;
    Broadcast([&](GameNotification& node) { node.OnUpdate_Gold(gold); });
}

void GameManager::Notify_OnUpdate_Coin(float coin) {
    if (coin == 0.0f) return;
    Broadcast([&](GameNotification& node) { node.OnUpdate_Coin(coin); });
}

void GameManager::Notify_OnUpdateEnemyDeathItem(engine::Ref<EnemyBase> enemy, float exp, float gold,
                                                float coin) {
    // Indexed, with the size read every turn, because a hook may attach or detach listeners and so
    // invalidate an iterator. Each listener gets its amounts and then the death before the next
    // one is called.
    for (size_t i = 0; i < gameNotificationList.size(); ++i) {
        // Re-read before each call: a hook may destroy its own listener.
        const engine::Ref<GameNotification> node = gameNotificationList[i];
        if (exp != 0.0f && node) node->OnUpdate_Exp(exp);
        if (gold != 0.0f && node) node->OnUpdate_Gold(gold);
        if (coin != 0.0f && node) node->OnUpdate_Coin(coin);
        if (enemy && node) node->OnUpdateEnemyDeath(enemy);
    }
}

void GameManager::Notify_OnSyncShop(int32_t sIdx) {
    // Over the listeners present at the start, whatever a listener does to the list meanwhile.
    const std::vector<engine::Ref<GameNotification>> present = gameNotificationList;
    // Runs backwards, so the listener attached last hears first. An entry that has become null in
    // the copy is skipped.
    for (auto it = present.rbegin(); it != present.rend(); ++it) {
        if (GameNotification* node = it->Get()) node->OnSyncShop(sIdx);
    }
}

void GameManager::Notify_OnOnNuvAuthErrorMsg(eNuvErrorMsg error, int32_t sub, const std::string& txt) {
    Broadcast([&](GameNotification& node) { node.OnNuvAuthErrorMsg(error, sub, txt); });
}

void GameManager::Notify_OnLogInSuccess(eLoginType loginType, const std::string& userid) {
    engine::Debug::Log("Notify_OnLogInSuccess");
    Broadcast([&](GameNotification& node) { node.OnLogInSuccess(loginType, userid); });
}

void GameManager::Notify_OnSelectPreset(CostumeItemData& cosData) {
    // Synced before the broadcast, so listeners run with the costume's option data already brought
    // up to date.
    if (enterLobby && enterLobby->costume) enterLobby->costume->SyncOptionData();
    Broadcast([&](GameNotification& node) { node.OnSelectPreset(cosData); });
}

void GameManager::Notify_OnCostumeChangeEnd(int32_t slotIdx, CostumeItemData& cosData) {
    if (enterLobby && enterLobby->costume) enterLobby->costume->SyncOptionData();
    Broadcast([&](GameNotification& node) { node.OnCostumeChangeEnd(slotIdx, cosData); });
}

void GameManager::Notify_OnEquipItemChangeEnd(int32_t changeSlotIdx) {
    if (enterLobby && enterLobby->equipItems) enterLobby->equipItems->SyncOptionData();
    Broadcast([&](GameNotification& node) { node.OnEquipItemChangeEnd(changeSlotIdx); });
}

void GameManager::Notify_OnSyncPickSkillUpgrade(ResearchPickSkillInfo& upInfo) {
    // The upgrade is entered in the research data first, so a listener reading it back finds it
    // applied.
    if (enterLobby && enterLobby->researchInfo) enterLobby->researchInfo->pickSkill.SetUpgrade(upInfo.idx, 1);
    Broadcast([&](GameNotification& node) { node.OnSyncPickSkillUpgrade(upInfo); });
}

void GameManager::Notify_OnSyncGameCenter_SaveData() {
    // Both locks are released before the broadcast; released afterwards, they would undo a lock
    // set by a listener.
    isEnterLobbyLock = false;
    ActiveScreenLock(false);
    Broadcast([&](GameNotification& node) { node.OnSyncGameCenter_SaveData(); });
}

void GameManager::Notify_OnSyncGameCenter_LoadData(const std::string& loadData) {
    isEnterLobbyLock = false;
    ActiveScreenLock(false);
    Broadcast([&](GameNotification& node) { node.OnSyncGameCenter_LoadData(loadData); });
}

void GameManager::Notify_OnSuccessShowAD(DLL_Datatables::eAdsType callState) {
    using DLL_Datatables::eAdsType;
    // An ad shown in battle counts only towards the battle's own tally; mission counts are for ads
    // shown outside it.
    if (isIngame) {
        IngameData::Instance()->AddIngameADCount();
    } else if (enterLobby && enterLobby->mission) {
        if (callState == eAdsType::ADT_EquipmentDraw) {
            if (const TableManager* tables = TableManager::Instance()) {
                const int32_t shown = enterLobby->GetADShowCount(eAdsType::ADT_EquipmentDraw);
                // The ad count so far selects the row that says how many draws this ad is worth.
                // Without a row the summon mission is left alone, but the ad view below still
                // counts.
                if (const auto* row = DLL_Datatables::GetDrawAdsData(tables->Draw_DataTable, shown))
                    enterLobby->mission->AddMissionCount(DLL_Datatables::eUserActionType::UAT_EquipmentSummon,
                                                         row->DrawCount, 0, false);
            }
        }
        enterLobby->mission->AddMissionCount(DLL_Datatables::eUserActionType::UAT_ViewAdsCount,
                                             static_cast<int32_t>(callState), 1, true);
    }

    Broadcast([&](GameNotification& node) { node.OnSuccessShowAD(callState); });

    // From here on only the package offer is decided; the listeners have already been told of the
    // ad.
    if (IsADPass()) return;
    if (callState == eAdsType::ADT_Revival || callState == eAdsType::ADT_PickSkillExtraLvup ||
        callState == eAdsType::ADT_SkillSlotOpen)
        return;
    // The stored setting alone is not enough: auto play holds the offer back only while the Ingame
    // popup is present.
    const bool autoBattle = PopupManager::Instance()->IsContain(ePopupType::Ingame) &&
                            LoadString("isAutoPlay", "false", true) == "true";
    if (autoBattle) return;
    // Until that chapter is cleared, this ad raises no offer. A setting of 0 switches the
    // exception off.
    if (callState == eAdsType::ADT_ChangePickSkill && DLL_Datatables::GameConst::Ingame_FreeAD_Chapter > 0 &&
        !(enterLobby && enterLobby->IsClearChapter(DLL_Datatables::GameConst::Ingame_FreeAD_Chapter)))
        return;
    // Asked last because the call can use up the day's offer by writing its marker; asking before
    // the exits above would spend it without showing anything.
    const int32_t chapter = GetADPass2_Open_Chapter();
    if (chapter <= 0) return;
    if (auto* offer = PopupManager::Instance()->MakePopup<PopupADPackageSale>(
            ePopupType::ADPackageSale, false, true, ::PopupState::None))
        offer->InitADPackageSale(chapter);
}
