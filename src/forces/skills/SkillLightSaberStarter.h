#pragma once
// The light saber's starter: the anchors the blades leave from.
#include <vector>

#include "engine/core/Engine.h"

class SkillLightSaberStarter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> posList;
};
