/*
 * Describes a box in two sheets joined by ItemType: TimeBox_Attribute holds its times in seconds,
 * and TimeBox_RewardGroup its contents. A content row gives a Chance, an Amount and a
 * RandomFixRewardIDX, the index of reward rows declared with the rewards, so a box's items are
 * found in two steps.
 */
#pragma once
// Timed reward boxes and their contents.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cTimeBox_Attribute_COLUMNS(X)                                                                        \
    X(eItemType, ItemType) X(int32_t, OpenTimeSec) X(int32_t, TierNameKey) X(int32_t, AdsReduceTimeSec)
STARHOLD_ROW(cTimeBox_Attribute)

#define cTimeBox_RewardGroup_COLUMNS(X)                                                                      \
    X(eItemType, ItemType) X(eItemUseType, RewardDisplayType) X(float, Chance)                               \
    X(int32_t, RandomFixRewardIDX) X(int32_t, Amount)
STARHOLD_ROW(cTimeBox_RewardGroup)

#define cTimeBox_DataTable_SHEETS(S, C) S(C, TimeBox_Attribute) S(C, TimeBox_RewardGroup)
// clang-format on

class cTimeBox_DataTable {
  public:
    cTimeBox_DataTable_SHEETS(STARHOLD_SHEET_FIELD, TimeBox_DataTable)
};

}  // namespace DLL_Datatables
