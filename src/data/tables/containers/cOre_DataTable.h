#pragma once
// Ore sale values and the ore exchange.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cOre_Value_COLUMNS(X) X(eItemType, ItemType) X(int32_t, DollarValue)
STARHOLD_ROW(cOre_Value)

#define cOre_Exchange_COLUMNS(X)                                                                             \
    X(eItemType, ItemType) X(int32_t, ItemAmount) X(eItemType, ExchangeItem) X(int32_t, ItemCount)
STARHOLD_ROW(cOre_Exchange)

#define cOre_DataTable_SHEETS(S, C) S(C, Ore_Value) S(C, Ore_Exchange)
// clang-format on

class cOre_DataTable {
  public:
    cOre_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Ore_DataTable)
};

}  // namespace DLL_Datatables
