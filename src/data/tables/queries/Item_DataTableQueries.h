#pragma once
// Queries of the item table.
#include "data/tables/containers/cItem_DataTable.h"

namespace DLL_Datatables {

// The first Item_Attribute row of the item type, or nullptr.
const cItem_Attribute* GetItemAttribute(const cItem_DataTable& table, eItemType iT);

// The item type a currency is granted as (FT_Gold -> IT_Gold, ...); IT_None for FT_None.
eItemType FinanceItemType(eFinanceType fT);

}  // namespace DLL_Datatables
