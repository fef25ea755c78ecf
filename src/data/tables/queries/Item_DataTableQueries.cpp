#include "data/tables/queries/Item_DataTableQueries.h"

namespace DLL_Datatables {

const cItem_Attribute* GetItemAttribute(const cItem_DataTable& table, eItemType iT) {
    for (const auto& row : table.Item_Attribute)
        if (row.ItemType == iT) return &row;
    return nullptr;
}

}  // namespace DLL_Datatables
