#pragma once
// The weapon model's shot data: the bullet and muzzle templates and when in the attack the shot leaves.
#include <string>

#include "engine/core/Engine.h"

class WeaponData : public engine::Component {
  public:
    struct EffectInfo {
        // The bullet template.
        std::string eName;
        // The muzzle effect template; empty for none.
        std::string bulletStartEName;
        // Percent of the remaining attack clip after which the shot starts.
        float bulletStartPercent = 32.0f;
    };

    EffectInfo eData;
};
