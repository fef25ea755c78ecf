#pragma once
// What an acceleration popup speeds up: a building's construction or a time box's timer.
#include "engine/values/Enum.h"

#define AccelerationType_LIST(X) X(Building, 0) X(TimeBox, 1)
STARHOLD_ENUM(AccelerationType, AccelerationType_LIST)
