#pragma once
// The games-service sign-in wrapper with its cloud-save client.
#include "framework/SingletonManager.h"

class NuvAuth : public SingletonManager<NuvAuth> {
  public:
    void InitManager() override {}
};
