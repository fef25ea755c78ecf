#pragma once
// What a bullet's hit ends: None and Immediate return at once; WaitTime only stops hitting until the
// timed return; Loop stays on.
#include "engine/values/Enum.h"

#define eBulletReturnType_LIST(X) X(None, 0) X(Immediate, 1) X(WaitTime, 2) X(Loop, 3)
STARHOLD_ENUM(eBulletReturnType, eBulletReturnType_LIST)
