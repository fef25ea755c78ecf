#pragma once
// The skills a killed enemy may drop.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cDropSkill_Attribute_COLUMNS(X)                                                                      \
    X(int32_t, SkillIDX) X(int32_t, DropRate) X(std::string, PrefabName) X(int32_t, NameKey)                 \
    X(int32_t, ExplainKey) X(int32_t, SkillLine)
STARHOLD_ROW(cDropSkill_Attribute)

#define cDropSkill_DataTable_SHEETS(S, C) S(C, DropSkill_Attribute)
// clang-format on

class cDropSkill_DataTable {
  public:
    cDropSkill_DataTable_SHEETS(STARHOLD_SHEET_FIELD, DropSkill_DataTable)
};

}  // namespace DLL_Datatables
