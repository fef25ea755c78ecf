#pragma once
// One building of the mining base.
#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Enum.h"

#define BuildState_LIST(X) X(None, 0) X(Constructing, 1) X(Finish, 2)
STARHOLD_ENUM(BuildState, BuildState_LIST)

class BuildingInfo {
  public:
    int32_t lv = 0;
    engine::DateTime startTime;
    BuildState state = BuildState::None;
};
