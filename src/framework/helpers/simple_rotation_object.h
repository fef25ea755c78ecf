#pragma once
// A constant spin about its own z axis, in game time.
#include "engine/core/Engine.h"

class simple_rotation_object : public engine::Component {
  public:
    // Degrees per second.
    float myRotationSpeed = 100.0f;

    void Update() override;
};
