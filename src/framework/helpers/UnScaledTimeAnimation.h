#pragma once
// Keeps a clip animation moving while the game is paused (time scale 0), in real time.
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

class UnScaledTimeAnimation : public engine::Component {
  public:
    engine::Ref<engine::Animation> ani;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::AnimationState* ClipState() const;
};
