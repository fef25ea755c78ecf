#pragma once
// Queries of the pick-skill research table.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cResearchPickSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"

namespace DLL_Datatables {

// New effect entries of the pick skill at research level lv (the row at that position of its
// upgradeLvData list): one per non-zero pair 1 to 7, in pair order, PassiveIDX = the pick skill.
// An unknown pick skill or a level outside the list gives an empty list.
std::vector<cSkill_Passive> GetUpgradePassives(const cResearchPickSkill_DataTable& table,
                                               int32_t pickSkillIdx, int32_t lv);

// Appends one entry {pickSkillIdx, eT, value}.
void AddUpgradeLevelData(const cResearchPickSkill_DataTable& table, std::vector<cSkill_Passive>& passives,
                         int32_t pickSkillIdx, eEffectType eT, float value);

}  // namespace DLL_Datatables
