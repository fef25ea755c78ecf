/*
 * Rebuilds the two mission lookups as pointers into the sheets' rows.
 */
#include "data/tables/containers/cMission_DataTable.h"

namespace DLL_Datatables {

void cMission_DataTable::OnOptimize() {
    // Clearing first keeps a repeated run from listing rows twice.
    DailyGroup.Clear();
    for (const auto& row : DailyQuest) DailyGroup[row.MainChapter].push_back(&row);
    AchievementGroup.Clear();
    for (const auto& row : Achievements) AchievementGroup[row.UserActionType].push_back(&row);
}

}  // namespace DLL_Datatables
