#pragma once
// Queries of the draw table.
#include <cstdint>
#include <optional>

#include "data/tables/containers/cDraw_DataTable.h"
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

struct DrawGroupRateOf {
    float operator()(const cDraw_GroupRate& row) const { return row.DrawGroupRate; }
};

// The rarity groups of one draw kind and level, weighted by DrawGroupRate.
struct RandomDrawGroupData : WeightedGroup<cDraw_GroupRate, DrawGroupRateOf> {
    int32_t lv = 0;
};

RandomDrawGroupData GetRandomDrawGroup(const cDraw_DataTable& table, eDrawType dT, int32_t lv);

// A copy of the Draw_GroupRate row of the kind and level picked by DrawGroupRate. A draw of exactly the
// total takes the last row of positive rate; no rows or no weight give none (logged).
std::optional<cDraw_GroupRate> ChooseRandomDrawGroup(const cDraw_DataTable& table, eDrawType dT, int32_t lv);
std::optional<cDraw_GroupRate> ChooseRandomDrawGroup(const cDraw_DataTable& table, eDrawType dT, int32_t lv,
                                                     float draw);

// The last Draw_Ads row in sheet order (any draw kind) whose AdsDrawStep is at most showCnt, or nullptr.
const cDraw_Ads* GetDrawAdsData(const cDraw_DataTable& table, int32_t showCnt);

}  // namespace DLL_Datatables
