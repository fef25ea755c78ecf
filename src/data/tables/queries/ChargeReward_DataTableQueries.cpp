/*
 * Finds the idle-reward row for a cleared chapter in one forward scan, where a later match
 * replaces an earlier one.
 */
#include "data/tables/queries/ChargeReward_DataTableQueries.h"

namespace DLL_Datatables {

const cChargeReward_Chapter* GetCurrentRewardData(const cChargeReward_DataTable& table, int32_t chapter) {
    const cChargeReward_Chapter* current = nullptr;
    for (const auto& row : table.ChargeReward_Chapter)
        if (row.MaxClearChapeter <= chapter) current = &row;
    return current;
}

}  // namespace DLL_Datatables
