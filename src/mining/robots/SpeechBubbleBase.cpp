/*
 * Shows one numbered picture with its matching tween group, then follows a robot by copying its
 * local position.
 */
#include "mining/robots/SpeechBubbleBase.h"

#include "engine/values/Format.h"

void SpeechBubbleBase::Show(int32_t number) {
    // Numbers are one-based: 6 reads imgPos[5], while 0 or 7 leaves the bubble as it was.
    if (number < 1 || number > static_cast<int32_t>(imgPos.size())) return;
    if (img) {
        img->gameObject()->SetActive(false);
        img->spriteName = engine::Format("SpeechBubble_{0}", number);
        img->transform()->SetLocalPosition(imgPos[static_cast<size_t>(number - 1)]);
        img->gameObject()->SetActive(true);
    }
    if (playTween) {
        playTween->tweenGroup = number;
        playTween->resetOnPlay = true;
        playTween->Play(true);
    }
    Update();
}

void SpeechBubbleBase::Update() {
    if (followTrans) transform()->SetLocalPosition(followTrans->localPosition());
}
