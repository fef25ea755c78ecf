#pragma once
// Store product identifiers per market.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cIapList_COLUMNS(X) X(int32_t, IapIdx) X(std::string, Google) X(std::string, One) X(std::string, IOS)
STARHOLD_ROW(cIapList)

#define cIAPList_DataTable_SHEETS(S, C) S(C, IapList)
// clang-format on

class cIAPList_DataTable {
  public:
    cIAPList_DataTable_SHEETS(STARHOLD_SHEET_FIELD, IAPList_DataTable)
};

}  // namespace DLL_Datatables
