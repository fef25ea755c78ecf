#pragma once
// An older stand-alone range component that the battle does not use: its size comes from its collider,
// its range from the circle's scale.
#include "engine/core/Engine.h"

class Tower : public engine::Component {
  public:
    engine::Ref<engine::GameObject> rangeObj;
    engine::Vector3 size;
    float range = 0.0f;

    void Awake() override;
    float GetMeleeDistance() const { return size.x; }
    float GetRange() const { return range; }
    void UpdateTic(float sec) { (void)sec; }
};
