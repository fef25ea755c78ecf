/*
 * Declares four sheets about robots, with ItemType naming the robot in the attribute and merge
 * rows. Robot_Draw goes by BuildingLv instead: ConsumItemType and ItemAmount give the price, and
 * RandomFixRewardIDX points at rows declared with the rewards. Robot_MergePoint gives the points
 * of an item, and Robot_Merge lists by CompositePoint the items that can come out, each with its
 * DrawGroupRate.
 */
#pragma once
// Mining robots, the robot draw per command-center level and the robot merge.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cRobot_Attribute_COLUMNS(X)                                                                          \
    X(eItemType, ItemType) X(int32_t, RobotCapacity) X(float, RobotMoveSpeed) X(float, TinMiningSpeed)       \
    X(float, TungstenMiningSpeed) X(float, Helium3MiningSpeed) X(int32_t, RobotDrawExplain)                  \
    X(eRobotRarityType, RobotRarityType) X(std::string, RobotRarityImage)
// Mining speed has one column per ore, so a fourth ore needs a new column and new code to read it.
STARHOLD_ROW(cRobot_Attribute)

#define cRobot_Draw_COLUMNS(X)                                                                               \
    X(int32_t, BuildingLv) X(eItemType, ConsumItemType) X(int32_t, ItemAmount) X(int32_t, SummonAmount)      \
    X(float, DrawGroupRate) X(int32_t, RandomFixRewardIDX) X(std::string, ColorCode)                         \
    X(std::string, LabelColorCode) X(std::string, RobotRarityImage)
STARHOLD_ROW(cRobot_Draw)

#define cRobot_Merge_COLUMNS(X) X(int32_t, CompositePoint) X(eItemType, ItemType) X(float, DrawGroupRate)
STARHOLD_ROW(cRobot_Merge)

#define cRobot_MergePoint_COLUMNS(X) X(eItemType, ItemType) X(int32_t, MergePoint)
STARHOLD_ROW(cRobot_MergePoint)

#define cRobot_DataTable_SHEETS(S, C)                                                                        \
    S(C, Robot_Attribute) S(C, Robot_Draw) S(C, Robot_Merge) S(C, Robot_MergePoint)
// clang-format on

class cRobot_DataTable {
  public:
    cRobot_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Robot_DataTable)
};

}  // namespace DLL_Datatables
