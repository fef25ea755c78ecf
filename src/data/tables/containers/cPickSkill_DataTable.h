/*
 * Declares five sheets, four of which deal in pick-skill indexes. PickSkill_Attribute and
 * PickSkill_Lv both carry PickSkillIDX, PickSkill_Group lists its members one per row, and
 * PickSkill_Combine names a main and a sub skill, each with a level, and the skill they make.
 * PickSkill_Lv leads on from a pick skill and its SkillLv to a SkillIDX.
 */
#pragma once
// Pick skills: the tower's levels, the cards, combines, levels and groups.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cPickSkill_TowerLv_COLUMNS(X) X(int32_t, TowerLv) X(int32_t, NeedExp)
STARHOLD_ROW(cPickSkill_TowerLv)

#define cPickSkill_Attribute_COLUMNS(X)                                                                      \
    X(int32_t, PickSkillIDX) X(ePickSkillType, PickSkillType) X(eCharacterAttackType, CharacterAttackType)   \
    X(float, Rate) X(int32_t, NameKey) X(std::string, IconName)
STARHOLD_ROW(cPickSkill_Attribute)

#define cPickSkill_Combine_COLUMNS(X)                                                                        \
    X(int32_t, MainPickSkill_IDX) X(int32_t, MainPickSkill_Lv) X(int32_t, SubPickSkill_IDX)                  \
    X(int32_t, SubPickSkill_Lv) X(int32_t, CombinePickSkill_IDX)
STARHOLD_ROW(cPickSkill_Combine)

#define cPickSkill_Lv_COLUMNS(X)                                                                             \
    X(int32_t, PickSkillIDX) X(int32_t, SkillLv) X(int32_t, SkillIDX) X(int32_t, ExplainKey)
STARHOLD_ROW(cPickSkill_Lv)

#define cPickSkill_Group_COLUMNS(X) X(int32_t, PickSkillGroupIDX) X(int32_t, PickSkillIDX)
STARHOLD_ROW(cPickSkill_Group)

#define cPickSkill_DataTable_SHEETS(S, C)                                                                    \
    S(C, PickSkill_TowerLv) S(C, PickSkill_Attribute) S(C, PickSkill_Combine) S(C, PickSkill_Lv)             \
    S(C, PickSkill_Group)
// clang-format on

class cPickSkill_DataTable {
  public:
    // Combine rows tell main from sub by column, so a pair met in the other order matches only if
    // the lookup tries both ways or the sheet lists both.
    cPickSkill_DataTable_SHEETS(STARHOLD_SHEET_FIELD, PickSkill_DataTable)
};

}  // namespace DLL_Datatables
