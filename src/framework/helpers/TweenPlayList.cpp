/*
 * Holds its tweens stopped at their start until Play runs them together. Init comes first, as it
 * fills an empty list and hooks the end of the last tween.
 */
#include "framework/helpers/TweenPlayList.h"

void TweenPlayList::Init() {
    if (playTweenList.empty())
        for (engine::ui::Tweener* tween : gameObject()->GetComponents<engine::ui::Tweener>())
            playTweenList.emplace_back(tween);
    for (const auto& ref : playTweenList) {
        if (engine::ui::Tweener* tween = ref.Get()) {
            tween->JumpToStart();
            tween->SetEnabled(false);
        }
    }
    if (playTweenList.empty()) return;
    if (engine::ui::Tweener* last = playTweenList.back().Get())
        last->onFinished.Add(engine::ui::Handler(this, &TweenPlayList::OnLastTweenFinished));
}

void TweenPlayList::Play() {
    for (const auto& ref : playTweenList) {
        if (engine::ui::Tweener* tween = ref.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}

// Last means last in the list, not longest: the other tweens are left alone, even if still
// running.
void TweenPlayList::OnLastTweenFinished() {
    if (playTweenList.empty()) return;
    if (engine::ui::Tweener* last = playTweenList.back().Get()) {
        last->JumpToStart();
        last->SetEnabled(false);
    }
}
