#pragma once
// One of today's daily missions.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/containers/cMission_DataTable.h"

class DailyMission {
  public:
    // step: the chapter key of the daily group the row belongs to.
#define DailyMission_SAVE_FIELDS(X)                                                    \
    X(int32_t, idx)                                                                    \
    X(int32_t, step)                                                                   \
    X(DLL_Datatables::eUserActionType, uAT, DLL_Datatables::eUserActionType::UAT_None) \
    X(int32_t, curCnt)                                                                 \
    X(int32_t, maxCnt)                                                                 \
    X(bool, isTake, false)
    STARHOLD_SAVE_FIELDS(DailyMission_SAVE_FIELDS)

    DailyMission() = default;
    explicit DailyMission(const DLL_Datatables::cDailyQuest& questAttr) {
        SyncStepMission(questAttr);
    }
    // Re-points to another row, keeping the progress and the taken flag.
    void SyncStepMission(const DLL_Datatables::cDailyQuest& questAttr) {
        idx = questAttr.QuestIDX;
        uAT = questAttr.UserActionType;
        step = questAttr.MainChapter;
        maxCnt = questAttr.PurposeCount;
    }
};
