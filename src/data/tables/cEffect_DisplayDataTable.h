#pragma once
// The explain texts of the effect kinds.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

#define cEffect_Attribute_COLUMNS(X) X(eEffectType, EffectType) X(int32_t, ExplainKey)
STARHOLD_ROW(cEffect_Attribute)

#define cEffect_DisplayDataTable_SHEETS(S, C) S(C, Effect_Attribute)

class cEffect_DisplayDataTable {
  public:
    cEffect_DisplayDataTable_SHEETS(STARHOLD_SHEET_FIELD, Effect_DisplayDataTable)
};

}  // namespace DLL_Datatables
