#pragma once
// Queries of the idle-reward table.
#include <cstdint>

#include "data/tables/containers/cChargeReward_DataTable.h"

namespace DLL_Datatables {

// The last ChargeReward_Chapter row, in the order the preparation step sorts, whose MaxClearChapeter is
// at most chapter; nullptr when the chapter is below every threshold.
const cChargeReward_Chapter* GetCurrentRewardData(const cChargeReward_DataTable& table, int32_t chapter);

}  // namespace DLL_Datatables
