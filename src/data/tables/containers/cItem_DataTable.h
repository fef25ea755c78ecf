#pragma once
// How each item type is credited and shown.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cItem_Attribute_COLUMNS(X)                                                                           \
    X(eItemType, ItemType) X(eItemUseType, ItemUseType) X(std::string, IconImageSmall)                       \
    X(std::string, IconImageLarge) X(std::string, BackGroundImg) X(int32_t, NameKey) X(int32_t, ExplainKey)
STARHOLD_ROW(cItem_Attribute)

#define cItem_DataTable_SHEETS(S, C) S(C, Item_Attribute)
// clang-format on

class cItem_DataTable {
  public:
    cItem_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Item_DataTable)
};

}  // namespace DLL_Datatables
