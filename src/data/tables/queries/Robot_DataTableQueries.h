#pragma once
// Queries of the robot table: the robot draw and the robot merge.
#include <cstdint>
#include <optional>

#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cRobot_DataTable.h"
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

struct RobotMergeRateOf {
    float operator()(const cRobot_Merge& row) const { return row.DrawGroupRate; }
};

// The robots one sum of merge points can yield, weighted by DrawGroupRate.
struct RandomGroupData_Merge : WeightedGroup<cRobot_Merge, RobotMergeRateOf> {};

RandomGroupData_Merge GetRandomMergeGroup(const cRobot_DataTable& table, int32_t point);

// A copy of the Robot_Merge row of that CompositePoint picked by DrawGroupRate. A draw of exactly the
// total takes the last row of positive rate; no rows or no weight give none (logged).
std::optional<cRobot_Merge> ChooseRandomMerge(const cRobot_DataTable& table, int32_t point);
std::optional<cRobot_Merge> ChooseRandomMerge(const cRobot_DataTable& table, int32_t point, float draw);

// The robot drawn at a command-center level: the random fixed reward of the level's first Robot_Draw
// row, amount 1, from the given reward table (or the shared asset's). None (logged) for a level without
// a Robot_Draw row or a reward key without a pick.
std::optional<cRandomFixReward> ChooseRandomDraw(const cRobot_DataTable& table, int32_t lv);
std::optional<cRandomFixReward> ChooseRandomDraw(const cRobot_DataTable& table,
                                                 const cReward_DataTable& rewards, int32_t lv);

}  // namespace DLL_Datatables
