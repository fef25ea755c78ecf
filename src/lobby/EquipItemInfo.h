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
    // Credits copies (negative takes copies away, never below 0).
    void AddHaveItem(DLL_Datatables::eItemType iT, int32_t value);
    // Applies one level-up: the level reached, the copies spent (needCnt is negative) and the levels
    // gained counted as a mission action; the equipped slot of the type follows.
    void SetLvUp(const DLL_Datatables::cEquipment_DataTable::cEquipItemLevelUpData& levelData);
    // Re-derives the effect sums from the owned items and the equipped slots.
    void SyncOptionData();
    // Rarity descending, then item type descending.
    void SetDefaultSort();
};
