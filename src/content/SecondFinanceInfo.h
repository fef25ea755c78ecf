#pragma once
// One regenerating item (dungeon keys and the like): its amount, maximum and refill rule.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "data/tables/containers/cSecondFinance_DataTable.h"
#include "engine/values/DateTime.h"

class SecondFinanceInfo {
  public:
#define SecondFinanceInfo_SAVE_FIELDS(X)                                                         \
    X(DLL_Datatables::eItemType, fTtype, DLL_Datatables::eItemType::IT_None)                     \
    X(int64_t, value, -1)                                                                        \
    X(int64_t, maxValue)                                                                         \
    X(DLL_Datatables::eFinanceResetType, resetType, DLL_Datatables::eFinanceResetType::FRT_None) \
    X(engine::DateTime, saveDateTime)                                                            \
    X(int32_t, chargeTimeSec)
    STARHOLD_SAVE_FIELDS(SecondFinanceInfo_SAVE_FIELDS)

    // Takes the table's rule; a record never initialised starts full (refilling kinds) or at its
    // start-up amount.
    void Init(const DLL_Datatables::cSecondFinance_Attribute& row);
    void AddValue(int32_t val, bool ignoreMax);
    // The timer refill; answers the seconds already spent in the running cycle.
    double OnUpdateFinanceChargeTime();
    // Raised to the maximum, then the timer refill.
    void Reset();
    void SaveTime(const engine::DateTime& date) {
        saveDateTime = date;
    }
};
