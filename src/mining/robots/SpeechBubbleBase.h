#pragma once
// The pooled speech bubble over a robot ("SpeechBubble"): one of six pictures, following the robot.
#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class ObjectPoolReturn;

class SpeechBubbleBase : public engine::Component {
  public:
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<ObjectPoolReturn> oPR;
    engine::Ref<engine::ui::TweenPlayer> playTween;
    // The picture's local position for bubbles 1..6.
    std::array<engine::Vector3, 6> imgPos{};
    // The robot whose local position the bubble copies each frame.
    engine::Ref<engine::Transform> followTrans;

    // Shows picture number (1..6) at its position and plays its tween group from the start.
    void Show(int32_t number);
    void Update() override;
};
