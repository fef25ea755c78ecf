#pragma once
// The box that flies from an enemy that dropped a skill to the HUD's slot wheel (pooled "DropSkillBox").
// Its clip keeps playing on unscaled time while the basic tutorial holds the battle at its drop step.
#include <cstdint>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

class DropSkillBox : public engine::Component {
  public:
    static constexpr std::string_view kObjName = "DropSkillBox";
    // The tutorial step that freezes time while the box flies.
    static constexpr int32_t kTutorialStep = 22;

    engine::Ref<engine::Animation> anim;

    void Update() override;
    // The clip at its end: the box's finished look.
    void ForcedActive();

  private:
    engine::AnimationState* ClipState() const;
};
