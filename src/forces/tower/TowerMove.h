#pragma once
// The tower that walks the scene's way points, one after the other; at the last it keeps stepping
// toward it every frame.
#include <cstdint>
#include <vector>

#include "forces/tower/TowerBase.h"

class TowerMove : public TowerBase {
  public:
    float speed = 10.0f;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    int32_t currentWaypointIndex = 0;

    void Init(std::vector<engine::Ref<engine::Transform>> way, float mVal) override;
    // One step with the frame's scaled time (not sec).
    void UpdateTic(float sec) override;

  private:
    engine::Transform* CurrentWaypoint() const;
};
