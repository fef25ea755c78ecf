#pragma once
// The battle camera's zoom mode, chosen on the battle screen.
#include "engine/values/Enum.h"

#define IngameCam_LIST(X) X(Mode_1, 0) X(Mode_2, 1) X(Mode_3, 2)
STARHOLD_ENUM(IngameCam, IngameCam_LIST)
