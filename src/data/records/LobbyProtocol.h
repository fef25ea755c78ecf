#pragma once
// The scene hook of the lobby request protocol. It has nothing to do while the game runs offline, so it
// keeps the base lifecycle (the frame then stops calling it).
#include "engine/core/Component.h"

class LobbyProtocol : public engine::Component {};
