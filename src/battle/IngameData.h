#pragma once
// The running battle's state: a per-battle singleton made on demand and destroyed with the battle scene.
#include <cstdint>

#include "engine/core/Engine.h"

class IngameData : public engine::Component {
  public:
    // Unscaled seconds since the battle's first frame.
    double ingamePlayTime = 0.0;
    // Rewarded ads shown during the battle.
    int32_t showADCnt = 0;

    // The current instance; made as a scene object "IngameData" when there is none.
    static IngameData* Instance();
    static bool IsInitialize() { return IsInit; }

    void AddIngameADCount() { showADCnt += 1; }

    void OnDestroy() override;

  private:
    static inline engine::Ref<IngameData> instance;
    static inline bool IsInit = false;
};
