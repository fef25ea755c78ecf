#pragma once
// The idle reward by cleared chapter.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cChargeReward_Chapter_COLUMNS(X)                                                                     \
    X(int32_t, MaxClearChapeter) X(int32_t, ChargeCycleSec) X(int32_t, RandomRewardIDX1)                     \
    X(int32_t, RandomRewardIDX2) X(int32_t, MaxChargeTimeSec)
STARHOLD_ROW(cChargeReward_Chapter)

#define cChargeReward_DataTable_SHEETS(S, C) S(C, ChargeReward_Chapter)
// clang-format on

class cChargeReward_DataTable {
  public:
    cChargeReward_DataTable_SHEETS(STARHOLD_SHEET_FIELD, ChargeReward_DataTable)

        // Re-orders ChargeReward_Chapter ascending by MaxClearChapeter; rows of equal threshold keep their
        // order.
        void OnOptimize();
};

}  // namespace DLL_Datatables
