#pragma once
// The tier of the sequential gold package offer; its name keys the tier's day marker.
#include "engine/values/Enum.h"

#define GoldPackageType_LIST(X) X(One, 0) X(Two, 1) X(Three, 2)
STARHOLD_ENUM(GoldPackageType, GoldPackageType_LIST)
