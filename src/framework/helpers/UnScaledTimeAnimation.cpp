/*
 * Rewinds the clip on each enable and, while the time scale is 0, advances it by hand with
 * unscaled time.
 */
#include "framework/helpers/UnScaledTimeAnimation.h"

void UnScaledTimeAnimation::Awake() {
    if (!ani) ani = engine::Ref<engine::Animation>(GetComponent<engine::Animation>());
}

engine::AnimationState* UnScaledTimeAnimation::ClipState() const {
    engine::Animation* animation = ani.Get();
    if (!animation || !animation->clip()) return nullptr;
    return animation->GetState(animation->clip()->name);
}

void UnScaledTimeAnimation::OnEnable() {
    if (engine::AnimationState* state = ClipState()) {
        state->time = 0.0f;
        ani->Sample();
    }
}

void UnScaledTimeAnimation::Update() {
    // Above 0 the clip is left to its normal playback; adding time here as well would run it too
    // fast.
    if (engine::Time::timeScale() > 0.0f) return;
    if (engine::AnimationState* state = ClipState()) {
        state->time += engine::Time::unscaledDeltaTime();
        ani->Sample();
    }
}
