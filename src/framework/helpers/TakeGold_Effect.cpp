/*
 * Fills the pop-up's icon and text, then replays the tweens found below it; Init must come before
 * Play.
 */
#include "framework/helpers/TakeGold_Effect.h"

void TakeGold_Effect::Init(const std::string& imgName, const std::string& msg) {
    if (engine::ui::Sprite* sprite = img.Get()) {
        sprite->spriteName = imgName;
        sprite->SetAlpha(1.0f);
    }
    if (engine::ui::Label* text = label.Get()) {
        text->SetText(msg);
        text->SetAlpha(1.0f);
    }
    // Gathered once, inactive children included: a second pass would list each tween twice.
    if (collected) return;
    collected = true;
    for (engine::ui::Tweener* tween : GetComponentsInChildren<engine::ui::Tweener>(true))
        tweens.emplace_back(tween);
}

void TakeGold_Effect::Play() {
    for (const auto& ref : tweens) {
        if (engine::ui::Tweener* tween = ref.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}
