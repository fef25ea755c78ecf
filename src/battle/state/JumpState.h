#pragma once
// The main character's jump state (IngameData::JumpState); the weapon fires nothing while it jumps.
#include "engine/values/Enum.h"

#define IngameJumpState_LIST(X) X(None, 0) X(Jump, 1)
STARHOLD_ENUM(IngameJumpState, IngameJumpState_LIST)
