/*
 * Moves the clip by hand, either by unscaled time during one tutorial step or straight to its end.
 * Setting the time is followed by Sample, which applies the pose.
 */
#include "battle_ui/hud/DropSkillBox.h"

#include "battle_ui/StoryBoard.h"
#include "engine/core/Time.h"

// A non-null result also proves that anim is set, so callers use it unchecked.
engine::AnimationState* DropSkillBox::ClipState() const {
    engine::Animation* animation = anim.Get();
    if (!animation || !animation->clip()) return nullptr;
    return animation->GetState(animation->clip()->name);
}

void DropSkillBox::Update() {
    if (StoryBoard::tutoType != DLL_Datatables::eTutorialType::TT_IngameBasic ||
        StoryBoard::CurStep != kTutorialStep)
        return;
    if (engine::AnimationState* state = ClipState()) {
        state->time += engine::Time::unscaledDeltaTime();
        anim->Sample();
    }
}

void DropSkillBox::ForcedActive() {
    if (engine::AnimationState* state = ClipState()) {
        state->time = state->length();
        anim->Sample();
    }
}
