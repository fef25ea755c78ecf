#pragma once
// Turns a planet decoration about its axis every frame (degrees per second).
#include "engine/core/Engine.h"

class PlanetRotation : public engine::Component {
  public:
    engine::Vector3 rotationAxis = engine::Vector3(0.0f, 1.0f, 0.0f);
    float rotationSpeed = 1.0f;
    // The rotation at creation, restored by StartRotation.
    engine::Quaternion initializeRot;

    void Awake() override;
    void Update() override;
    void StartRotation();
};
