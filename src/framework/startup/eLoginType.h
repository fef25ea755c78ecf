#pragma once
// How the player signed in; carried by the sign-in success hook.
#include "engine/values/Enum.h"

#define eLoginType_LIST(X) X(None, 0) X(Editor, 1) X(GooglePlayGame, 2) X(GameCenter, 3)
STARHOLD_ENUM(eLoginType, eLoginType_LIST)
