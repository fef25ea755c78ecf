#pragma once
// One row of the equipment page's stat summary: icon, name and value.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class CharacterStatusList : public engine::Component {
  public:
    engine::Ref<engine::ui::Sprite> optionImg;
    engine::Ref<engine::ui::Label> optionName;
    engine::Ref<engine::ui::Label> value;
};
