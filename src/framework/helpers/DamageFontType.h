#pragma once
// How a damage number is shown: the font kinds of the floating numbers, shared by the hit records that
// choose one and the number text that draws it.
#include "engine/values/Enum.h"

#define DamageFontType_LIST(X) X(None, 0) X(Common, 1) X(Critical, 2) X(Heal, 3)
STARHOLD_ENUM(DamageFontType, DamageFontType_LIST)
