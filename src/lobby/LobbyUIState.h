#pragma once
// The five pages of the lobby pager, in pager order. The pager class names it as its own nested type.
#include "engine/values/Enum.h"

#define LobbyUIState_LIST(X) X(Shop, 0) X(Equip, 1) X(Main, 2) X(Ability, 3) X(Contents, 4)
STARHOLD_ENUM(LobbyUIState, LobbyUIState_LIST)
