#pragma once
// The battle speed the player chose; stored by name under the per-player key "ingameSpeed".
#include "engine/values/Enum.h"

#define IngameSpeed_LIST(X) X(XOne, 0) X(XOneAndHalf, 1) X(XTwo, 2) X(XThree, 3)
STARHOLD_ENUM(IngameSpeed, IngameSpeed_LIST)
