#pragma once
// The character's booster flame, shown while jumping or flying; it switches itself off after a while,
// and its renderers take the material of the character's rarity and combine stage.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

class BoosterParts : public engine::Component {
  public:
    engine::Ref<engine::GameObject> obj;
    // The flame's particle renderers.
    std::vector<engine::Ref<engine::Renderer>> rendererList;
    // Shown this long (times the jump factor) before it switches off.
    float activeTimeSec = 2.0f;
    // The pending switch-off.
    engine::RoutineHandle waitCo;

    BoosterParts() = default;
    // A copy has no pending switch-off: that routine belongs to the source.
    BoosterParts(const BoosterParts& other);
    BoosterParts& operator=(const BoosterParts&) = delete;

    // Shows or hides the flame; showing replaces the pending switch-off with a new one.
    void SetActiveBooster(bool active);
    // Every renderer copies properties, shader and colour of the stage's booster material.
    void ChangeMaterial(int32_t combineCnt);
    void StopWaitCo();

    void RemapRefs(const engine::CloneMap& map) override;

  private:
    engine::Routine HideAfter(float seconds);
};
