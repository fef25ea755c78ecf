#pragma once
// One costume as the player owns it or a preset slot holds it.
#include <cstdint>

#include "data/tables/TableEnums.h"

class CostumeItemData {
  public:
    DLL_Datatables::eItemType itemType{};
    DLL_Datatables::eRarityType rarity{};
    int32_t lv = 0;
    int32_t cnt = 0;

    // Costumes never level up.
    bool IsLevelUpPossible() const { return false; }
};
