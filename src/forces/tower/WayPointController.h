#pragma once
// The moving tower's path: the scene's way points in hierarchy order.
#include <vector>

#include "engine/core/Engine.h"

class WayPointController : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> wayPoints;

    // Fills an empty list with every active descendant, depth first; a filled list is kept.
    void Init();
};
