/*
 * Keeps the owned equipment, the equipped slots and the effect values that follow from both. A
 * slot holds its own copy of an item's level and count, so a credit or level-up writes the owned
 * entry first and then the slot of the same type. SyncOptionData looks up the status row of each
 * entry and sums the rows by effect type. AddHaveItem, SetLvUp and SetEquipItem leave those sums
 * as they were, so SyncOptionData has to run after them before the new values are read.
 */
#include "lobby/EquipItemInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {

const cEquipment_Status* StatusRowOf(const TableManager& tables, eItemType iT, int32_t lv) {
    for (const auto& row : tables.Equipment_DataTable.Equipment_Status)
        if (row.EquipmentType == iT && row.Lv == lv) return &row;
    return nullptr;
}

// A credit never wraps a count past the 32-bit range.
int32_t ClampedAdd(int32_t a, int32_t b) {
    // The sum is made in 64 bits, so 2147483647 + 1 ends at 2147483647 instead of overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

// The start-up items go in before SyncOptionData, or the first sums would miss them. Without
// tables the saved slots and items stay as they are and the sums come out at zero.
void EquipItemInfo::Init() {
    const TableManager* tables = TableManager::Instance();
    if (tables) {
        for (const auto& row : tables->Equipment_DataTable.Equipment_Slot) {
            // A group that already has a slot is skipped, so saved slots keep their items and a
            // second run adds no duplicates.
            if (std::any_of(equipItemSlots.begin(), equipItemSlots.end(),
                            [&](const EquipItemData& s) { return s.slotType == row.EquipmentGroupType; }))
                continue;
            EquipItemData slot;
            slot.slotIdx = row.SlotIDX;
            slot.slotType = row.EquipmentGroupType;
            equipItemSlots.push_back(slot);
        }
        // Start-up items are granted only to an empty inventory; otherwise each later run would
        // credit them again.
        if (haveItems.empty()) {
            for (const auto& init : tables->Init_DataTable.Init_Item) {
                const auto& items = tables->Item_DataTable.Item_Attribute;
                auto item = std::find_if(items.begin(), items.end(),
                                         [&](const auto& r) { return r.ItemType == init.ItemType; });
                if (item != items.end() && item->ItemUseType == eItemUseType::IUT_Equipment)
                    AddHaveItem(init.ItemType, static_cast<int32_t>(init.Value));
            }
        }
    }
    if (!option) option.emplace();
    option->Init();
    SyncOptionData();
    SetDefaultSort();
}

void EquipItemInfo::AddHaveItem(eItemType iT, int32_t value) {
    const cEquipment_Attribute* attr = nullptr;
    if (const TableManager* tables = TableManager::Instance()) {
        for (const auto& row : tables->Equipment_DataTable.Equipment_Attribute)
            if (row.EquipmentType == iT) {
                attr = &row;
                break;
            }
    }
    if (!attr) {
        engine::Debug::LogError("not Find EquipmentAttr itemType = " + std::string(engine::EnumName(iT)));
        return;
    }
    auto owned = std::find_if(haveItems.begin(), haveItems.end(),
                              [&](const EquipItemData& d) { return d.itemType == iT; });
    if (owned == haveItems.end()) {
        // Copies cannot be taken from an item never owned; an entry with a debt would look owned.
        if (value < 0) {
            engine::Debug::LogError("haveItems[i].cnt < 0");
            return;
        }
        // A first credit makes the entry at level 1, even with a value of 0.
        EquipItemData data;
        data.lv = 1;
        data.cnt = value;
        data.slotType = attr->EquipmentGroupType;
        data.itemType = iT;
        data.rarity = attr->RarityType;
        data.slotIdx = -1;
        haveItems.push_back(data);
        return;
    }
    owned->cnt = ClampedAdd(owned->cnt, value);
    if (owned->cnt < 0) {
        engine::Debug::LogError("haveItems[i].cnt < 0");
        owned->cnt = 0;
    }
    auto slot = std::find_if(equipItemSlots.begin(), equipItemSlots.end(),
                             [&](const EquipItemData& d) { return d.itemType == iT; });
    if (slot != equipItemSlots.end()) {
        slot->cnt = ClampedAdd(slot->cnt, value);
        if (slot->cnt < 0) {
            engine::Debug::LogError("equipItemSlots[i].cnt < 0");
            slot->cnt = 0;
        }
    }
}

void EquipItemInfo::SetLvUp(const cEquipment_DataTable::cEquipItemLevelUpData& levelData) {
    auto owned = std::find_if(haveItems.begin(), haveItems.end(),
                              [&](const EquipItemData& d) { return d.itemType == levelData.itemType; });
    if (owned == haveItems.end()) return;
    // The cost is added because it is negative: 8 copies with a needCnt of -5 leave 3.
    owned->cnt = ClampedAdd(owned->cnt, levelData.needCnt);
    if (owned->cnt < 0) {
        engine::Debug::LogError("haveItems[i].cnt < 0");
        owned->cnt = 0;
    }
    // The gain is taken before lv is overwritten: from level 3 to 5 it counts 2. A level that does
    // not rise reports no mission progress.
    const int32_t gained = levelData.lv - owned->lv;
    if (gained > 0) {
        GameManager* gm = GameManager::Existing();
        if (gm && gm->enterLobby && gm->enterLobby->mission)
            gm->enterLobby->mission->AddMissionCount(eUserActionType::UAT_EquipmentLevelUp, gained, 0, true);
    }
    owned->lv = levelData.lv;
    auto slot = std::find_if(equipItemSlots.begin(), equipItemSlots.end(),
                             [&](const EquipItemData& d) { return d.itemType == levelData.itemType; });
    if (slot == equipItemSlots.end()) return;
    slot->cnt = ClampedAdd(slot->cnt, levelData.needCnt);
    if (slot->cnt < 0) {
        engine::Debug::LogError("equipItemSlots[i].cnt < 0");
        slot->cnt = 0;
    }
    slot->lv = levelData.lv;
}

void EquipItemInfo::SyncOptionData() {
    if (!option) option.emplace();
    const TableManager* tables = TableManager::Instance();
    for (const auto& item : haveItems)
        option->dicHaveItemOptions.Set(
            item.itemType, tables ? RefToRow(StatusRowOf(*tables, item.itemType, item.lv)) : nullptr);
    for (const auto& slot : equipItemSlots)
        option->dicEquipItemOptions.Set(
            slot.slotIdx, tables ? RefToRow(StatusRowOf(*tables, slot.itemType, slot.lv)) : nullptr);
    // The sums start again from zero for every effect type; adding to the old ones would count
    // each item twice. Two equipped rows of one effect worth 10 and 5 give an equipValue of 15.
    // Slots feed equipValue and owned items haveValue, so an item that is both owned and equipped
    // counts in both.
    option->dicOptions.Clear();
    for (const auto& e : engine::EnumEntries<eEffectType>()) option->dicOptions.Add(e.value, {});
    for (const auto& [slotIdx, row] : option->dicEquipItemOptions)
        if (row) option->dicOptions[row->Equip_EffectType].equipValue += row->Equip_EffectValue;
    for (const auto& [itemType, row] : option->dicHaveItemOptions)
        if (row) option->dicOptions[row->Retention_EffectType].haveValue += row->Retention_EffectValue;
}

// This order also decides ties in TheBestItem, which keeps the first of equal values.
void EquipItemInfo::SetDefaultSort() {
    std::stable_sort(haveItems.begin(), haveItems.end(), [](const EquipItemData& a, const EquipItemData& b) {
        if (a.rarity != b.rarity) return a.rarity > b.rarity;
        return a.itemType > b.itemType;
    });
}

void EquipItemInfo::SetEquipItem(int32_t slotIdx, const EquipItemData& selectItem) {
    for (auto& slot : equipItemSlots)
        if (slot.slotIdx == slotIdx) {
            slot.CopyTo(selectItem);
            return;
        }
}

bool EquipItemInfo::IsEquiped(const EquipItemData* data) const {
    return data && IsEquiped(data->itemType);
}

bool EquipItemInfo::IsEquiped(eItemType iT) const {
    // An unfilled slot holds IT_None, so without this test asking for none would report an
    // equipped item.
    if (iT == eItemType::IT_None) return false;
    return std::any_of(equipItemSlots.begin(), equipItemSlots.end(),
                       [&](const EquipItemData& s) { return s.itemType == iT; });
}

bool EquipItemInfo::IsLevelUpPossible(eEquipmentGroupType group) const {
    return std::any_of(haveItems.begin(), haveItems.end(),
                       [&](const EquipItemData& d) { return d.slotType == group && d.IsLevelUpPossible(); });
}

bool EquipItemInfo::IsLevelUpPossible(eItemType iT) const {
    if (iT == eItemType::IT_None) return false;
    const EquipItemData* owned = FindHaveItem(iT);
    return owned && owned->IsLevelUpPossible();
}

// The pointer leads into haveItems: adding an item may move the entries and sorting may put
// another item in its place, so it should not be kept across either.
const EquipItemData* EquipItemInfo::FindHaveItem(eItemType iT) const {
    auto owned = std::find_if(haveItems.begin(), haveItems.end(),
                              [&](const EquipItemData& d) { return d.itemType == iT; });
    return owned == haveItems.end() ? nullptr : &*owned;
}

// Compares the rows stored by the last SyncOptionData, so a level gained since then does not count
// yet.
eItemType EquipItemInfo::TheBestItem(eEquipmentGroupType slot) const {
    if (slot == eEquipmentGroupType::EGT_Weapon) return eItemType::IT_None;
    eItemType best = eItemType::IT_None;
    float bestValue = -std::numeric_limits<float>::infinity();
    for (const auto& item : haveItems) {
        if (item.slotType != slot) continue;
        const auto* row = option ? option->dicHaveItemOptions.Find(item.itemType) : nullptr;
        // Without a status row at its level the item has no value to compare.
        if (!row || !*row) continue;
        const float value = (*row)->Equip_EffectValue;
        // Strictly greater keeps the earlier item on a tie, and starting from minus infinity lets
        // even a negative value win.
        if (value > bestValue) {
            bestValue = value;
            best = item.itemType;
        }
    }
    return best;
}
