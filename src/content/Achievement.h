/*
 * Holds one achievement step as a small saved record, copied from its table row. The target count
 * is kept here but no current count, so a reader compares maxCnt with the play record of uAT.
 */
#pragma once
// The running step of one achievement chain; its progress is the play record of its action.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/containers/cMission_DataTable.h"

class Achievement {
  public:
#define Achievement_SAVE_FIELDS(X)                                                     \
    X(int32_t, idx)                                                                    \
    X(int32_t, step)                                                                   \
    X(DLL_Datatables::eUserActionType, uAT, DLL_Datatables::eUserActionType::UAT_None) \
    X(int32_t, maxCnt)                                                                 \
    X(bool, isTake, false)
    STARHOLD_SAVE_FIELDS(Achievement_SAVE_FIELDS)

    Achievement() = default;
    explicit Achievement(const DLL_Datatables::cAchievements& achieveAttr) {
        Set(achieveAttr);
    }
    // Overwrites all five saved fields, so the same object can move on to the chain's next row.
    // Clearing isTake makes the new step's reward count as not yet taken.
    void Set(const DLL_Datatables::cAchievements& achieveAttr) {
        idx = achieveAttr.QuestIDX;
        step = achieveAttr.AchievementStep;
        uAT = achieveAttr.UserActionType;
        maxCnt = achieveAttr.PurposeCount;
        isTake = false;
    }
};
