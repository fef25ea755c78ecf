#pragma once
// The payload of OnUpdateReward: how the items were credited and the item rows of the credited types.
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"

namespace DLL_Datatables {
struct cItem_Attribute;
}  // namespace DLL_Datatables

class UpdateRewardData {
  public:
    DLL_Datatables::eItemUseType iUT{};
    // Rows of the loaded table asset, which outlives every payload.
    std::vector<const DLL_Datatables::cItem_Attribute*> updateReward;
};
