#pragma once
// The long-lived music player.
#include "framework/SingletonManager.h"

class SoundBGM : public SingletonManager<SoundBGM> {
  public:
    void InitManager() override {}
};
