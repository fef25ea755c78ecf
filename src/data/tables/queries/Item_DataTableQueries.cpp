/*
 * Looks up the attribute row of an item type and translates currencies into item types. The lookup
 * returns a pointer into the table, so the result lasts only as long as that row stays in place.
 */
#include "data/tables/queries/Item_DataTableQueries.h"

namespace DLL_Datatables {

const cItem_Attribute* GetItemAttribute(const cItem_DataTable& table, eItemType iT) {
    for (const auto& row : table.Item_Attribute)
        if (row.ItemType == iT) return &row;
    return nullptr;
}

eItemType FinanceItemType(eFinanceType fT) {
    switch (fT) {
        case eFinanceType::FT_Gold:
            return eItemType::IT_Gold;
        case eFinanceType::FT_Dia:
            return eItemType::IT_Dia;
        case eFinanceType::FT_Dollar:
            return eItemType::IT_Dollar;
        case eFinanceType::FT_Tin:
            return eItemType::IT_Tin;
        case eFinanceType::FT_Tungsten:
            return eItemType::IT_Tungsten;
        case eFinanceType::FT_Helium3:
            return eItemType::IT_Helium3;
        // Values without a case of their own end here, so a new currency needs its own case or it
        // is mapped to IT_None.
        default:
            return eItemType::IT_None;
    }
}

}  // namespace DLL_Datatables
