/*
 * Reads the daily quest and achievement lists out of the mission table's prebuilt groups. The
 * lists are returned by reference without copying, so they are valid only while the table's groups
 * stay unchanged.
 */
#include "data/tables/queries/Mission_DataTableQueries.h"

namespace DLL_Datatables {

const std::vector<const cDailyQuest*>& GetDailyQuestList(const cMission_DataTable& table,
                                                         int32_t clearChpater) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<const cDailyQuest*> kEmpty;
    const std::vector<const cDailyQuest*>* first = nullptr;
    const std::vector<const cDailyQuest*>* remembered = nullptr;
    for (const auto& [mainChapter, rows] : table.DailyGroup) {
        if (!first) first = &rows;
        if (clearChpater >= mainChapter) remembered = &rows;
    }
    // With keys 1, 5 and 10 and chapter 7, key 5 is remembered. If its list is empty the result is
    // the list of key 1, even when another lower key has rows.
    if (remembered && !remembered->empty()) return *remembered;
    return first ? *first : kEmpty;
}

const std::vector<const cAchievements*>& GetAchievementList(const cMission_DataTable& table,
                                                            eUserActionType uAT) {
    static const std::vector<const cAchievements*> kEmpty;
    const auto* rows = table.AchievementGroup.Find(uAT);
    return rows ? *rows : kEmpty;
}

const cAchievements* GetAchievementLastData(const cMission_DataTable& table, eUserActionType uAT) {
    const auto& rows = GetAchievementList(table, uAT);
    return rows.empty() ? nullptr : rows.back();
}

}  // namespace DLL_Datatables
