/*
 * Turns a list of rewards into icons in a grid, revealed over time by a coroutine. Both InitReward
 * overloads convert their table rows to the same display form, store them with the gold boost flag
 * and start the reveal, which first clears what an earlier run left, then groups the rewards by
 * item type and makes one icon per group. isPlayAni ties the reveal to closing: it is set while
 * the coroutine runs, and ClosePopup does nothing until it is cleared.
 */
#include "framework/popups/PopupShowReward.h"

#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"

using DLL_Datatables::cItem_Attribute;
using DLL_Datatables::cRandomReward;
using DLL_Datatables::eItemType;
using DLL_Datatables::eItemUseType;
using DLL_Datatables::eRarityType;

void PopupShowReward::cDisplayReward::Convert(const DLL_Datatables::cRandomReward& row) {
    ItemType = row.ItemType;
    ItemValue = row.ItemValue;
}

void PopupShowReward::cDisplayReward::Convert(const DLL_Datatables::cRandomFixReward& row) {
    ItemType = row.ItemType;
    ItemValue = row.ItemValue;
}

namespace {

// Works for both reward row types because cDisplayReward has a Convert overload for each; a
// further row type needs its own overload to compile here.
template <typename Row>
std::vector<PopupShowReward::cDisplayReward> ToDisplay(const std::vector<Row>& rows) {
    std::vector<PopupShowReward::cDisplayReward> out;
    out.reserve(rows.size());
    for (const Row& row : rows) {
        PopupShowReward::cDisplayReward reward;
        reward.Convert(row);
        out.push_back(reward);
    }
    return out;
}

// Only equipment has a rarity of its own, looked up in the equipment table by item type. Other
// items, an equipment item without a row and a missing table manager all count as 1, which gives
// no glow and no extra pause.
int RarityOf(const cItem_Attribute& att) {
    if (att.ItemUseType != eItemUseType::IUT_Equipment) return 1;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return 1;
    for (const auto& row : tables->Equipment_DataTable.Equipment_Attribute)
        if (row.EquipmentType == att.ItemType) return static_cast<int>(row.RarityType);
    return 1;
}

}  // namespace

void PopupShowReward::InitReward(bool bApplyGoldBoost,
                                 const std::vector<DLL_Datatables::cRandomReward>& rewards) {
    isApplyGoldBoost = bApplyGoldBoost;
    displayList = ToDisplay(rewards);
    StartReawrdEffect();
}

void PopupShowReward::InitReward(bool bApplyGoldBoost,
                                 const std::vector<DLL_Datatables::cRandomFixReward>& rewards) {
    isApplyGoldBoost = bApplyGoldBoost;
    displayList = ToDisplay(rewards);
    StartReawrdEffect();
}

void PopupShowReward::StartReawrdEffect() {
    // A reveal still running is stopped first; otherwise two coroutines would fill the same grid
    // and effectList.
    if (revealHandle) StopCoroutine(revealHandle);
    revealHandle = StartCoroutine(RevealRoutine());
}

// Adds up the values in one pass: entries of 100, 50 and 20, where the first two share a type,
// give two groups of 150 and 20. Negative values are summed too, so it is the total that decides
// later whether a group is shown.
engine::DotNetMap<eItemType, cRandomReward> PopupShowReward::GroupRewardsByType() const {
    engine::DotNetMap<eItemType, cRandomReward> groups;
    for (const cDisplayReward& reward : displayList) {
        if (cRandomReward* group = groups.Find(reward.ItemType)) {
            group->ItemValue += reward.ItemValue;
            continue;
        }
        cRandomReward group;
        group.ItemType = reward.ItemType;
        group.ItemValue = reward.ItemValue;
        groups.Add(reward.ItemType, group);
    }
    return groups;
}

engine::Routine PopupShowReward::RevealRoutine() {
    // Set again here because a repeated reveal must block closing just as the first one did.
    isPlayAni = true;

    if (itemGrid) {
        // Detached at once: the grid must not lay out icons whose destruction is still pending.
        std::vector<engine::Transform*> children = itemGrid->transform()->children();
        for (engine::Transform* child : children) {
            child->SetParent(nullptr, false);
            engine::Destroy(child->gameObject());
        }
    }
    // The effects were made on the transforms of the icons just queued for destruction, so they go
    // back to their pool now, before the list forgets them.
    for (auto it = effectList.rbegin(); it != effectList.rend(); ++it)
        if (ObjectPoolReturn* effect = it->Get()) effect->ForcedReturnPool();
    effectList.clear();

    const auto groups = GroupRewardsByType();
    for (const auto& [type, reward] : groups) {
        // Costs are not shown.
        if (reward.ItemValue < 0.0f) continue;
        GameManager* manager = GameManager::Instance();
        const TableManager* tables = TableManager::Instance();
        const cItem_Attribute* att =
            tables ? DLL_Datatables::GetItemAttribute(tables->Item_DataTable, type) : nullptr;
        // An unknown type is logged and skipped without a pause, so one bad row does not hold up
        // the rest.
        if (!att) {
            engine::Debug::LogError(engine::EnumName(type) + " attr error");
            continue;
        }
        const int rarity = RarityOf(*att);
        if (itemGrid) {
            Icon_ETC* icon = manager->MakeIcon<Icon_ETC>(itemGrid->gameObject(), "Icon_ETC", false);
            if (icon) {
                icon->Set(*att, reward.ItemValue);
                if (isApplyGoldBoost) icon->OnSyncX2();
                if (ObjectPoolReturn* open =
                        manager->MakeObject("Icon_ETC_Open_Effect", icon->transform(), engine::Space::Self,
                                            0.0f, nullptr, true, LoadType::UIPrefab))
                    effectList.emplace_back(open);
                if (rarity >= static_cast<int>(eRarityType::RT_4)) {
                    const std::string glow = engine::Format(
                        "Icon_ETC_BG_Effect_{0}", engine::EnumName(static_cast<eRarityType>(rarity)));
                    if (ObjectPoolReturn* effect =
                            manager->MakeObject(glow, icon->transform(), engine::Space::Self, 0.0f, nullptr,
                                                true, LoadType::UIPrefab))
                        effectList.emplace_back(effect);
                }
            }
            itemGrid->Reposition();
        }
        // Rarity 3 and below waits 0.028 seconds; rarity 5 waits 0.028 + 2 * 0.3 = 0.628, so rarer
        // items stay in focus longer.
        float wait = kIconInterval;
        if (rarity > 3) wait += static_cast<float>(rarity - 3) * kRarityInterval;
        co_await engine::WaitForSeconds(wait);
    }
    co_await engine::WaitForSeconds(kEndWait);
    isPlayAni = false;
    // Cleared so that a later StartReawrdEffect does not try to stop a coroutine that has already
    // ended.
    revealHandle = {};
}

void PopupShowReward::ClosePopup() {
    if (isPlayAni) return;
    // Closing comes before the notification, so the lobby's check runs after this popup's own
    // close.
    PopupBase::ClosePopup();
    GameManager::Instance()->Notify_OnUpdateAutoLobbyPopupCheck();
}
