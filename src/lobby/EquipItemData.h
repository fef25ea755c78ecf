#pragma once
// One equipment entry: an equipment slot or an owned item.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class EquipItemData {
  public:
#define EquipItemData_SAVE_FIELDS(X)                                                                \
    X(int32_t, lv)                                                                                  \
    X(int32_t, cnt)                                                                                 \
    X(DLL_Datatables::eEquipmentGroupType, slotType, DLL_Datatables::eEquipmentGroupType::EGT_None) \
    X(DLL_Datatables::eItemType, itemType, DLL_Datatables::eItemType::IT_None)                      \
    X(DLL_Datatables::eRarityType, rarity)                                                          \
    X(int32_t, slotIdx)
    STARHOLD_SAVE_FIELDS(EquipItemData_SAVE_FIELDS)

    // Takes the item of r; the slot keeps its own index.
    void CopyTo(const EquipItemData& r) {
        lv = r.lv;
        cnt = r.cnt;
        slotType = r.slotType;
        itemType = r.itemType;
        rarity = r.rarity;
    }
    // Below the rarity's maximum level with at least the copies its level row asks for.
    bool IsLevelUpPossible() const;
};
