#pragma once
// One ore tab of the ore-setting popup: its button, a tween restarted when it is chosen, and the objects
// shown while it is on or off.
#include <vector>

#include "engine/core/Engine.h"
#include "mining/CollectType.h"
#include "ui/Controls.h"
#include "ui/Tween.h"

class OreSettingTab : public engine::Component {
  public:
    CollectType type = CollectType::Tin;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::TweenPosition> tween;
    std::vector<engine::Ref<engine::GameObject>> activate;
    std::vector<engine::Ref<engine::GameObject>> deactivate;

    // activate shown when on, deactivate when off; absent entries skipped.
    void Toggle(bool isOn);
};
