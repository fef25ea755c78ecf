#pragma once
// The player's equipment: one slot per equipment group, the owned items, and their effect sums.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/save/SaveFields.h"
#include "data/tables/containers/cEquipment_DataTable.h"
#include "lobby/EquipItemData.h"
#include "lobby/EquipItemOption.h"

class EquipItemInfo {
  public:
#define EquipItemInfo_SAVE_FIELDS(X)              \
    X(std::vector<EquipItemData>, equipItemSlots) \
    X(std::vector<EquipItemData>, haveItems) X(std::optional<EquipItemOption>, option, std::in_place)
    STARHOLD_SAVE_FIELDS(EquipItemInfo_SAVE_FIELDS)

    // Missing slots, the first-run grant of the start-up items, then the effect sums and the order.
    void Init();
    // Credits copies (negative takes copies away, never below 0). A type without an equipment row, or
    // a debit of a type not owned, is logged and changes nothing.
    void AddHaveItem(DLL_Datatables::eItemType iT, int32_t value);
    // Applies one level-up: the level reached, the copies spent (needCnt is negative) and the levels
    // gained counted as a mission action; the equipped slot of the type follows.
    void SetLvUp(const DLL_Datatables::cEquipment_DataTable::cEquipItemLevelUpData& levelData);
    // Puts the owned item into the slot of that index; nothing when no slot has it.
    void SetEquipItem(int32_t slotIdx, const EquipItemData& selectItem);
    // False for none; else whether any slot holds the item.
    bool IsEquiped(const EquipItemData* data) const;
    bool IsEquiped(DLL_Datatables::eItemType iT) const;
    // Any owned item of the group can level up.
    bool IsLevelUpPossible(DLL_Datatables::eEquipmentGroupType group) const;
    // False for none or an item not owned; else the owned entry's answer.
    bool IsLevelUpPossible(DLL_Datatables::eItemType iT) const;
    // The owned item of the group with the highest equip value at its level (the first in the default
    // order on a tie); none for weapons, for an empty group, and past items without a status row.
    DLL_Datatables::eItemType TheBestItem(DLL_Datatables::eEquipmentGroupType slot) const;
    // The owned entry of the type, or null.
    const EquipItemData* FindHaveItem(DLL_Datatables::eItemType iT) const;
    // Re-derives the effect sums from the owned items and the equipped slots.
    void SyncOptionData();
    // Rarity descending, then item type descending.
    void SetDefaultSort();
};
