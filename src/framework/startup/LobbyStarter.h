#pragma once
// The owner of scene "Lobby": it opens the lobby popup, which holds the whole lobby.
#include "engine/core/Engine.h"

class LobbyStarter : public engine::Component {
  public:
    void Awake() override;
};
