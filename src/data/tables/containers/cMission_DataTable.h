/*
 * Declares three quest sheets and, beside them, two lookups that OnOptimize derives from the first
 * two. DailyGroup gathers daily quests by MainChapter and AchievementGroup gathers achievements by
 * UserActionType, while ChapterPassQuest gets no lookup. The lookups store addresses of sheet
 * rows, so the sheets have to be filled first and left in place while the lookups are in use.
 */
#pragma once
// Daily missions, achievements and chapter-pass quests.
#include <utility>
#include <vector>

#include "data/tables/TableRows.h"
#include "engine/values/DotNetMap.h"

namespace DLL_Datatables {

// clang-format off
#define cDailyQuest_COLUMNS(X)                                                                               \
    X(int32_t, QuestIDX) X(eQuestSystemType, QuestSystemType) X(int32_t, MainChapter)                        \
    X(eUserActionType, UserActionType) X(int32_t, PurposeCount) X(int32_t, FixRewardIDX)                     \
    X(int32_t, QuestExplain) X(eNaviPositionType, NaviPositionType)
STARHOLD_ROW(cDailyQuest)

#define cAchievements_COLUMNS(X)                                                                             \
    X(int32_t, QuestIDX) X(eQuestSystemType, QuestSystemType) X(int32_t, AchievementGroupIDX)                \
    X(int32_t, AchievementStep) X(eUserActionType, UserActionType) X(int32_t, PurposeCount)                  \
    X(int32_t, FixRewardIDX) X(int32_t, QuestExplain) X(eNaviPositionType, NaviPositionType)
STARHOLD_ROW(cAchievements)

#define cChapterPassQuest_COLUMNS(X)                                                                         \
    X(int32_t, QuestIDX) X(eQuestSystemType, QuestSystemType) X(eUserActionType, UserActionType)             \
    X(int32_t, PurposeCount)
STARHOLD_ROW(cChapterPassQuest)

#define cMission_DataTable_SHEETS(S, C) S(C, DailyQuest) S(C, Achievements) S(C, ChapterPassQuest)
// clang-format on

class cMission_DataTable {
  public:
    cMission_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Mission_DataTable)

        // Derived lookups: keys in order of first appearance in the sheet, rows in sheet order.
        engine::DotNetMap<int32_t, std::vector<const cDailyQuest*>> DailyGroup;
    // Achievements of different AchievementGroupIDX land in one list when their UserActionType
    // matches, so a caller that wants a single group has to filter.
    engine::DotNetMap<eUserActionType, std::vector<const cAchievements*>> AchievementGroup;

    // Run it after loading and again after a change to the sheets, since adding or moving rows can
    // leave the old pointers dangling.
    void OnOptimize();
};

}  // namespace DLL_Datatables
