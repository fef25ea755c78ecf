/*
 * Declares the row classes of four equip skill sheets and their container. EquipSkill_Attribute
 * shares EquipSkillIDX with EquipSkill_Lv and RarityType with EquipSkill_Rarity. EquipSkill_Lv has
 * no level column, only the pair EquipSkillIDX and SkillIDX.
 */
#pragma once
// Equip skills carried by costume levels.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cEquipSkill_Slot_COLUMNS(X)                                                                          \
    X(int32_t, SkillSlotIDX) X(eOpenConditionType, OpenConditionType) X(std::string, OpenConditionPurpose)   \
    X(int32_t, OpenConditionValue)
// The three OpenCondition columns appear here and in EquipSkill_Attribute with the same names and
// types, but as separate fields; a change to one list does not reach the other.
STARHOLD_ROW(cEquipSkill_Slot)

#define cEquipSkill_Attribute_COLUMNS(X)                                                                     \
    X(int32_t, EquipSkillIDX) X(eRarityType, RarityType) X(int32_t, NameKey) X(int32_t, IngameExplainKey)    \
    X(int32_t, ExplainKey) X(eOpenConditionType, OpenConditionType) X(std::string, OpenConditionPurpose)     \
    X(int32_t, OpenConditionValue) X(std::string, IconName)
STARHOLD_ROW(cEquipSkill_Attribute)

#define cEquipSkill_Rarity_COLUMNS(X)                                                                        \
    X(eRarityType, RarityType) X(std::string, BackGround) X(int32_t, NameKey) X(std::string, ColorCode)
STARHOLD_ROW(cEquipSkill_Rarity)

#define cEquipSkill_Lv_COLUMNS(X) X(int32_t, EquipSkillIDX) X(int32_t, SkillIDX)
STARHOLD_ROW(cEquipSkill_Lv)

#define cEquipSkill_DataTable_SHEETS(S, C)                                                                   \
    S(C, EquipSkill_Slot) S(C, EquipSkill_Attribute) S(C, EquipSkill_Rarity) S(C, EquipSkill_Lv)
// clang-format on

class cEquipSkill_DataTable {
  public:
    // The order in the sheet list is also the order of these sheets in the registry.
    cEquipSkill_DataTable_SHEETS(STARHOLD_SHEET_FIELD, EquipSkill_DataTable)
};

}  // namespace DLL_Datatables
