#pragma once
// Keeps the particle systems below it running while the game is paused (time scale 0), in real time.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

class UnScaledTimeParticle : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Awake() override;
    void Update() override;
};
