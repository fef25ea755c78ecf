#pragma once
// The sale-share control of one ore in the ore-setting popup: two arrows and the share in percent.
#include "engine/core/Engine.h"
#include "mining/CollectType.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class ResourceSettings : public engine::Component {
  public:
    CollectType type = CollectType::Tin;
    engine::Ref<engine::ui::Button> left;
    engine::Ref<engine::ui::Button> right;
    engine::Ref<engine::ui::Label> value;

    // The share as "ui_lobby" 76 in whole percent, and the arrows it allows.
    void Show(float share);
};
