#pragma once
// The mission center's opening effect: plays its sound and its "Open" clip whenever it is shown.
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"

class Tuto_MissionCenterOpen : public engine::Component {
  public:
    engine::Ref<engine::Animation> Anim;

    void OnEnable() override;
};
