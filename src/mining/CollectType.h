#pragma once
// The ore a robot mines.
#include "engine/values/Enum.h"

#define CollectType_LIST(X) X(None, 0) X(Tin, 1) X(Tungsten, 2) X(Helium_3, 3)
STARHOLD_ENUM(CollectType, CollectType_LIST)
