#pragma once
// Press feedback of a widget: one set of tweens plays while pressed, another on release; a click
// settles both at once.
#include <vector>

#include "engine/core/Engine.h"
#include "ui/EventSystem.h"
#include "ui/Tween.h"

class OnPressAction_Tween : public engine::Component, public engine::ui::TouchReceiver {
  public:
    std::vector<engine::Ref<engine::ui::Tweener>> PressTrueTween;
    std::vector<engine::Ref<engine::ui::Tweener>> PressFalseTween;

    void OnTouchPress(bool pressed) override;
    void OnTouchClick() override;
};
