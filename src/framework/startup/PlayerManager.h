#pragma once
// A long-lived manager with nothing to set up.
#include "framework/gamemanager/SingletonManager.h"

class PlayerManager : public SingletonManager<PlayerManager> {
  public:
    void InitManager() override;
};
