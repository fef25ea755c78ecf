#pragma once
// A new player's starting items, abilities and skills.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cInit_Item_COLUMNS(X) X(eItemType, ItemType) X(float, Value)
STARHOLD_ROW(cInit_Item)

#define cInit_Ability_COLUMNS(X) X(eAbilityType, AbilityType) X(int32_t, Lv)
STARHOLD_ROW(cInit_Ability)

#define cInit_ActiveSkill_COLUMNS(X) X(int32_t, ActiveSkillIDX) X(int32_t, SkillLv)
STARHOLD_ROW(cInit_ActiveSkill)

#define cInit_DataTable_SHEETS(S, C) S(C, Init_Item) S(C, Init_Ability) S(C, Init_ActiveSkill)
// clang-format on

class cInit_DataTable {
  public:
    cInit_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Init_DataTable)
};

}  // namespace DLL_Datatables
