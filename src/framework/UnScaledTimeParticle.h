#pragma once
// Keeps the particle systems below it running while the game is paused (time scale 0), in real time.
#include <vector>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"

class UnScaledTimeParticle : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Awake() override;
    void Update() override;
};
