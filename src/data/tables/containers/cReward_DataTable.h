/*
 * Three reward sheets share the columns ItemType and ItemValue and differ in their odds: FixReward
 * has none, RandomReward has Chance and RandomFixReward has Rate. Each sheet has its own index
 * column, so an index is meaningful only with its sheet, and a fixed reward of two items takes two
 * rows with one FixRewardIDX.
 */
#pragma once
// Fixed, random and random fixed reward rows.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cFixReward_COLUMNS(X) X(int32_t, FixRewardIDX) X(eItemType, ItemType) X(float, ItemValue)
STARHOLD_ROW(cFixReward)

#define cRandomReward_COLUMNS(X)                                                                             \
    X(int32_t, RandomRewardIDX) X(float, Chance) X(eItemType, ItemType) X(float, ItemValue)
STARHOLD_ROW(cRandomReward)

#define cRandomFixReward_COLUMNS(X)                                                                          \
    X(int32_t, RandomFixRewardIDX) X(float, Rate) X(eItemType, ItemType) X(float, ItemValue)
STARHOLD_ROW(cRandomFixReward)

#define cReward_DataTable_SHEETS(S, C) S(C, FixReward) S(C, RandomReward) S(C, RandomFixReward)
// clang-format on

class cReward_DataTable {
  public:
    cReward_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Reward_DataTable)
};

}  // namespace DLL_Datatables
