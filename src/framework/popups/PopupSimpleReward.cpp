/*
 * Counts down in Update and then fires two callbacks once.
 */
#include "framework/popups/PopupSimpleReward.h"

void PopupSimpleReward::Active(voidDelegate remove) {
    onRemove = std::move(remove);
    counting = true;
    gameObject()->SetActive(true);
}

void PopupSimpleReward::Update() {
    if (!counting) return;
    if (RemoveTime >= 0.0f) {
        RemoveTime -= engine::Time::unscaledDeltaTime();
        return;
    }
    counting = false;
    // Both callbacks are held in locals, so nothing here reads members after remove has run.
    voidDelegate remove = std::move(onRemove);
    voidDelegate ok = CallBackButtonDelegate;
    if (remove) remove();
    if (ok) ok();
}
