#include "data/tables/containers/cChargeReward_DataTable.h"

#include <algorithm>

namespace DLL_Datatables {

void cChargeReward_DataTable::OnOptimize() {
    // A strict weak order: equal thresholds compare equal, so the sort is valid and keeps their order.
    std::stable_sort(ChargeReward_Chapter.begin(), ChargeReward_Chapter.end(),
                     [](const cChargeReward_Chapter& a, const cChargeReward_Chapter& b) {
                         return a.MaxClearChapeter < b.MaxClearChapeter;
                     });
}

}  // namespace DLL_Datatables
