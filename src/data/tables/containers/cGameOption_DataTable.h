#pragma once
// The languages the game supports.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cLanguageInfoList_COLUMNS(X) X(eLanguageType, LanguageType) X(int32_t, NameCSV) X(bool, IsUse)
STARHOLD_ROW(cLanguageInfoList)

#define cGameOption_DataTable_SHEETS(S, C) S(C, LanguageInfoList)
// clang-format on

class cGameOption_DataTable {
  public:
    cGameOption_DataTable_SHEETS(STARHOLD_SHEET_FIELD, GameOption_DataTable)
};

}  // namespace DLL_Datatables
