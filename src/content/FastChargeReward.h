#pragma once
// The instant idle rewards that may still be paid with stamina today.
#include <cstdint>

#include "data/constants/GameConst.h"
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class FastChargeReward {
  public:
#define FastChargeReward_SAVE_FIELDS(X) X(int32_t, staminaCnt)
    STARHOLD_SAVE_FIELDS(FastChargeReward_SAVE_FIELDS)

    // Every reset refills the day's uses, whatever its kind.
    void Reset(DLL_Datatables::eBuyLimitType resetType) {
        (void)resetType;
        staminaCnt = DLL_Datatables::GameConst::Max_Daily_InstantChargeReward_Value;
    }
};
