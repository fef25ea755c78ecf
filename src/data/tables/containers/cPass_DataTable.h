/*
 * Describes the steps of two passes, each row holding FreeRewardIdx and PriceRewardIdx next to the
 * amount the step asks for. MissionPass states that amount as AchievePoint, while ChapterPass uses
 * PurposeCount together with a QuestSystemType, so code for one row type does not fit the other.
 */
#pragma once
// The mission pass and the chapter pass steps.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cMissionPass_COLUMNS(X)                                                                              \
    X(int32_t, MissionPassStepIDX) X(int32_t, AchievePoint) X(int32_t, FreeRewardIdx)                        \
    X(int32_t, PriceRewardIdx)
STARHOLD_ROW(cMissionPass)

#define cChapterPass_COLUMNS(X)                                                                              \
    X(int32_t, Step) X(eQuestSystemType, QuestSystemType) X(int32_t, PurposeCount) X(int32_t, FreeRewardIdx) \
    X(int32_t, PriceRewardIdx)
STARHOLD_ROW(cChapterPass)

#define cPass_DataTable_SHEETS(S, C) S(C, MissionPass) S(C, ChapterPass)
// clang-format on

class cPass_DataTable {
  public:
    cPass_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Pass_DataTable)
};

}  // namespace DLL_Datatables
