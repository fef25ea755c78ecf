#pragma once
// Queries of the reward table.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

struct RandomFixRewardRateOf {
    float operator()(const cRandomFixReward& row) const { return row.Rate; }
};

// The candidates of one random fixed reward key, weighted by Rate.
struct RandomFixRewardGroupData : WeightedGroup<cRandomFixReward, RandomFixRewardRateOf> {
    int32_t groupindex = 0;
};

RandomFixRewardGroupData GetRandomFixRewardGroup(const cReward_DataTable& table, int32_t randomFixRewardIDX);

// One RandomFixReward row of the key picked by Rate, copied, its ItemValue multiplied by amount. A draw
// of exactly the total takes the last row of positive rate; a key without rows or without weight
// gives none (logged), which callers treat as no reward.
std::optional<cRandomFixReward> ChooseRandomFixReward(const cReward_DataTable& table,
                                                      int32_t randomFixRewardIDX, int32_t amount);
// The same for a given draw in [0, total] (tests and replays).
std::optional<cRandomFixReward> ChooseRandomFixReward(const cReward_DataTable& table,
                                                      int32_t randomFixRewardIDX, int32_t amount, float draw);

// The RandomReward rows of the key that pass their Chance (a fresh RandomChance draw per
// row, kept when at most the Chance); the table's own rows, in sheet order.
std::vector<const cRandomReward*> ChooseRandomReward(const cReward_DataTable& table, int32_t randIdx);
// The same with the percent draws taken from `chance`, one call per row of the key.
std::vector<const cRandomReward*> ChooseRandomReward(const cReward_DataTable& table, int32_t randIdx,
                                                     const std::function<float()>& chance);

}  // namespace DLL_Datatables
