/*
 * Groups the level-up rows by PickSkillIDX, keeping sheet order within each skill.
 */
#include "data/tables/containers/cResearchPickSkill_DataTable.h"

namespace DLL_Datatables {

void cResearchPickSkill_DataTable::OnOptimize() {
    // Drops the pointers of an earlier run.
    upgradeLvData.Clear();
    for (const auto& row : ResearchPickSkill_LevelUp) upgradeLvData[row.PickSkillIDX].push_back(&row);
}

}  // namespace DLL_Datatables
