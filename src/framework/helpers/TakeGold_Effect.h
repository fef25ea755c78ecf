#pragma once
// The "resource gained" pop-up: an icon and a text that rise and fade by their tweens.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class TakeGold_Effect : public engine::Component {
  public:
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Label> label;
    std::vector<engine::Ref<engine::ui::Tweener>> tweens;

    void Init(const std::string& imgName, const std::string& msg);
    void Play();

  private:
    bool collected = false;
};
