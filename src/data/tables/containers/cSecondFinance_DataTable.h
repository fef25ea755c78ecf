/*
 * Each row pairs an item type and its reset rule with Amount, MaxAmount and ChargeTimeSec, a whole
 * number of seconds, so a refill every half hour would be stored as 1800.
 */
#pragma once
// How the dungeon keys refill.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cSecondFinance_Attribute_COLUMNS(X)                                                                  \
    X(eItemType, ItemType) X(eFinanceResetType, FinanceResetType) X(int32_t, Amount) X(int32_t, MaxAmount)   \
    X(int32_t, ChargeTimeSec)
STARHOLD_ROW(cSecondFinance_Attribute)

#define cSecondFinance_DataTable_SHEETS(S, C) S(C, SecondFinance_Attribute)
// clang-format on

class cSecondFinance_DataTable {
  public:
    cSecondFinance_DataTable_SHEETS(STARHOLD_SHEET_FIELD, SecondFinance_DataTable)
};

}  // namespace DLL_Datatables
