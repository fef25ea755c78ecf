#pragma once
// One costume as the player owns it or a preset slot holds it.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class CostumeItemData {
  public:
#define CostumeItemData_SAVE_FIELDS(X)                                         \
    X(DLL_Datatables::eItemType, itemType, DLL_Datatables::eItemType::IT_None) \
    X(DLL_Datatables::eRarityType, rarity)                                     \
    X(int32_t, lv)                                                             \
    X(int32_t, cnt)
    STARHOLD_SAVE_FIELDS(CostumeItemData_SAVE_FIELDS)

    void CopyTo(const CostumeItemData& data) {
        itemType = data.itemType;
        rarity = data.rarity;
        lv = data.lv;
        cnt = data.cnt;
    }
    // Costumes never level up.
    bool IsLevelUpPossible() const {
        return false;
    }
};
