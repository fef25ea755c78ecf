#pragma once
// The parts of a pick-skill icon; its users fill them.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class PickSkillIcon : public engine::Component {
  public:
    // The skill's picture.
    engine::Ref<engine::ui::Sprite> img;
    // The frame around it.
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Label> nameLb;
    // Shown when the skill cannot be had yet.
    engine::Ref<engine::GameObject> lockObj;

    // Picture, frame and name label's visibility in one step (missing parts are skipped).
    void Show(const std::string& iconName, const std::string& frame, bool showName);
};
