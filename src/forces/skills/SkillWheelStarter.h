#pragma once
// The wheels' starter: the anchors the wheels roll out from.
#include <vector>

#include "engine/core/Engine.h"

class SkillWheelStarter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> posList;
};
