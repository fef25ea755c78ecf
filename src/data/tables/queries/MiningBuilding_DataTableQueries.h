#pragma once
// Queries of the mining-building table.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"

namespace DLL_Datatables {

// New effect entries of the building at that level, from its first Building_Ability row: one per
// non-zero value1 to value4, in pair order, PassiveIDX = kBuildPassiveIdx + pair number - 1. Empty
// when no row matches.
std::vector<cSkill_Passive> GetUpgradePassives(const cMiningBuilding_DataTable& table, eBuildingType eBType,
                                               int32_t lv);

// Appends one entry {passiveIdx, eT, value}.
void AddUpgradeLevelData(const cMiningBuilding_DataTable& table, std::vector<cSkill_Passive>& passives,
                         int32_t passiveIdx, eEffectType eT, float value);

}  // namespace DLL_Datatables
