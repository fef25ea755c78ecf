#pragma once
// One ad purpose's quota: its limit kind, its maximum and use today, and its total shown count.
#include <cstdint>

#include "data/tables/TableEnums.h"

class ADcount {
  public:
    DLL_Datatables::eBuyLimitType limitType{};
    int32_t max = 0;
    int32_t cur = 0;
    int32_t showCnt = 0;
};
