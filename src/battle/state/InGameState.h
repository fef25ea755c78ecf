#pragma once
// Where a battle stands: waiting for the loading gauge, running, held by the revival offer, ended.
#include "engine/values/Enum.h"

#define InGameState_LIST(X) X(WaitStart, 0) X(Start, 1) X(WaitEnd, 2) X(End, 3)
STARHOLD_ENUM(InGameState, InGameState_LIST)
