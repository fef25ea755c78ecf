/*
 * Turns the effect columns of a building level into passive entries that have the form of
 * skill-table rows. GetUpgradePassives finds the row and passes each non-zero pair to
 * AddUpgradeLevelData, which builds the entry with MakePassive and appends it.
 */
#include "data/tables/queries/MiningBuilding_DataTableQueries.h"

#include <utility>

#include "data/tables/queries/PassiveEntry.h"
#include "data/tables/queries/PassiveEntry.h"

namespace DLL_Datatables {

void AddUpgradeLevelData(const cMiningBuilding_DataTable& /*table*/, std::vector<cSkill_Passive>& passives,
                         int32_t passiveIdx, eEffectType eT, float value) {
    passives.push_back(MakePassive(passiveIdx, eT, value));
}

std::vector<cSkill_Passive> GetUpgradePassives(const cMiningBuilding_DataTable& table, eBuildingType eBType,
                                               int32_t lv) {
    std::vector<cSkill_Passive> passives;
    for (const auto& row : table.Building_Ability) {
        if (row.BuildingType != eBType || row.BuildingLv != lv) continue;
        const std::pair<eEffectType, float> pairs[] = {{row.EffectType1, row.value1},
                                                       {row.EffectType2, row.value2},
                                                       {row.EffectType3, row.value3},
                                                       {row.EffectType4, row.value4}};
        // The key follows the column and not the count of entries: if only value1 and value3 are
        // set, the keys are 100000000 and 100000002.
        for (int32_t i = 0; i < 4; ++i)
            if (pairs[i].second != 0.0f)
                AddUpgradeLevelData(table, passives, kBuildPassiveIdx + i, pairs[i].first,
                                    pairs[i].second);
        // A second row of the same building and level would produce the same PassiveIDX values
        // again, so the scan ends at the first one.
        break;
    }
    return passives;
}

}  // namespace DLL_Datatables
