#pragma once
#include "engine/values/Enum.h"

// None: destroyed when closed; Error: drawn above all others and kept on top; Cache: reused.
#define PopupState_LIST(X) X(None, 0) X(Error, 1) X(Cache, 2)
STARHOLD_ENUM(PopupState, PopupState_LIST)
