/*
 * Drives two lists of tweens from touch events: a press restarts the first, a release the second,
 * and a click ends both. Null entries are skipped.
 */
#include "framework/helpers/OnPressAction_Tween.h"

namespace {

// From its start, forward; a once-tween stops (disables) itself at its end.
void Restart(engine::ui::Tweener* tween) {
    tween->ResetToBeginning();
    tween->PlayForward();
}

void Settle(engine::ui::Tweener* tween) {
    tween->JumpToEnd();
    tween->SetEnabled(false);
}

}  // namespace

void OnPressAction_Tween::OnTouchPress(bool pressed) {
    if (pressed) {
        for (const auto& ref : PressTrueTween) {
            engine::ui::Tweener* tween = ref.Get();
            if (!tween) continue;
            if (tween->gameObject()->ActiveInHierarchy()) {
                Restart(tween);
            } else {
                // Hidden objects get no playback: here the tween stops at its current value, while
                // on release it also jumps to its end.
                tween->SetEnabled(false);
            }
        }
        return;
    }
    for (const auto& ref : PressFalseTween) {
        engine::ui::Tweener* tween = ref.Get();
        if (!tween) continue;
        if (tween->gameObject()->ActiveInHierarchy()) {
            Restart(tween);
        } else {
            Settle(tween);
        }
    }
}

// The press tweens stop first and the release tweens then jump to their end, so the release's end
// value stands.
void OnPressAction_Tween::OnTouchClick() {
    for (const auto& ref : PressTrueTween)
        if (engine::ui::Tweener* tween = ref.Get()) tween->SetEnabled(false);
    for (const auto& ref : PressFalseTween)
        if (engine::ui::Tweener* tween = ref.Get()) Settle(tween);
}
