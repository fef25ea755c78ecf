#pragma once
// The railgun's fan of beam points, turned toward the target; each point starts one beam along its
// forward direction.
#include <vector>

#include "engine/core/Engine.h"

class RailgunStarter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> posList;

    void RemapRefs(const engine::CloneMap& map) override {
        for (auto& p : posList) p = map.Remap(p);
    }
};
