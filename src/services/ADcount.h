#pragma once
// One ad placement's quota: its limit kind, its maximum and use in the current period, and its total
// shown count.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class ADcount {
  public:
#define ADcount_SAVE_FIELDS(X)                                                           \
    X(DLL_Datatables::eBuyLimitType, limitType, DLL_Datatables::eBuyLimitType::BLT_None) \
    X(int32_t, max) X(int32_t, cur) X(int32_t, showCnt, -1)
    STARHOLD_SAVE_FIELDS(ADcount_SAVE_FIELDS)
};
