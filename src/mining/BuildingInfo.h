#pragma once
// One building of the mining base.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"

#define BuildState_LIST(X) X(None, 0) X(Constructing, 1) X(Finish, 2)
STARHOLD_ENUM(BuildState, BuildState_LIST)

class BuildingInfo {
  public:
    // lv: completed level (the level being built is lv + 1); startTime: start of the running
    // construction, the minimum date when none runs.
#define BuildingInfo_SAVE_FIELDS(X)                                                  \
    X(int32_t, buildingIdx)                                                          \
    X(DLL_Datatables::eBuildingType, eBtype, DLL_Datatables::eBuildingType::BT_None) \
    X(int32_t, lv)                                                                   \
    X(engine::DateTime, startTime)                                                   \
    X(BuildState, state, BuildState::None)
    STARHOLD_SAVE_FIELDS(BuildingInfo_SAVE_FIELDS)
};
