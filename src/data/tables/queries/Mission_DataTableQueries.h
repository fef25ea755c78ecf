#pragma once
// Queries of the mission table, over the lookups the preparation step builds. The lists returned are the
// lookups' own (read-only); a missing one is an empty list.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cMission_DataTable.h"

namespace DLL_Datatables {

// The daily tier of a player whose cleared chapter is clearChpater: walking DailyGroup in key order, the
// list of the last key not above it; when none qualifies (or its list is empty), the first key's list.
const std::vector<const cDailyQuest*>& GetDailyQuestList(const cMission_DataTable& table,
                                                         int32_t clearChpater);

const std::vector<const cAchievements*>& GetAchievementList(const cMission_DataTable& table,
                                                            eUserActionType uAT);

// The last row of the action's achievement line, or nullptr.
const cAchievements* GetAchievementLastData(const cMission_DataTable& table, eUserActionType uAT);

}  // namespace DLL_Datatables
