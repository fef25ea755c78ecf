#pragma once
// The regenerating items, one record per row of the secondary-currency table.
#include <cstdint>
#include <vector>

#include "content/SecondFinanceInfo.h"
#include "data/save/SaveFields.h"

class SecondFinance {
  public:
#define SecondFinance_SAVE_FIELDS(X) X(std::vector<SecondFinanceInfo>, list)
    STARHOLD_SAVE_FIELDS(SecondFinance_SAVE_FIELDS)

    // Brings the records in line with the table; records of items no longer in it stay.
    void Init();
    int64_t GetCurrentCount(DLL_Datatables::eItemType rT) const;
    int64_t GetMaxCount(DLL_Datatables::eItemType rT) const;
    void AddValue(DLL_Datatables::eItemType rT, int32_t val, bool ignoreMax);
    // Daily kinds below their maximum are raised to it; amounts above it stay.
    void ResetDay();
    double OnUpdateFinanceChargeTime(DLL_Datatables::eItemType rT);
};
