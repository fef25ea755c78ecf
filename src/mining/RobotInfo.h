/*
 * Stores one slot's index, robot and ore as save fields; SpaceBuildInfo takes a slot as empty when
 * robotType is IT_None, whatever the other two hold.
 */
#pragma once
// One robot slot of the mining base.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "mining/CollectType.h"

class RobotInfo {
  public:
#define RobotInfo_SAVE_FIELDS(X)                                                \
    X(int32_t, slotIdx)                                                         \
    X(DLL_Datatables::eItemType, robotType, DLL_Datatables::eItemType::IT_None) \
    X(CollectType, resourceType, CollectType::None)
    STARHOLD_SAVE_FIELDS(RobotInfo_SAVE_FIELDS)
};
