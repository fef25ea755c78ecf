#pragma once
// Carries a decoration around a rotating planet every frame, about the planet's axis.
#include "engine/core/Engine.h"

class PlanetRotation;

class PlanetOrbitAround : public engine::Component {
  public:
    engine::Ref<PlanetRotation> target;
    // Degrees per second.
    float orbitSpeed = 20.0f;
    bool isReverse = false;
    // Kept for the layout; the target's axis is the one used.
    engine::Vector3 orbitAxis = engine::Vector3(0.0f, 1.0f, 0.0f);

    void InitOrbitAround(PlanetRotation* t);
    void Update() override;
};
