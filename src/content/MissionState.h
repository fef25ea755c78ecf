#pragma once
// The answer of the mission take checks.
#include "engine/values/Enum.h"

#define MissionState_LIST(X) X(Impossible, 0) X(Possible, 1) X(Take, 2)
STARHOLD_ENUM(MissionState, MissionState_LIST)
