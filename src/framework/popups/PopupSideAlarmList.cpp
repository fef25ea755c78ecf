/*
 * Positions the strip relative to the screen width and steps through its tween groups. InitAlarm
 * must run before ActionStart, as it installs the handler by which each finished group starts the
 * next.
 */
#include "framework/popups/PopupSideAlarmList.h"

#include "framework/sound/SoundPlay.h"

void SideAlarmList::InitAlarm(float mW) {
    const float w = invisibleWidget ? static_cast<float>(invisibleWidget->width()) : 0.0f;
    // With mW 1000 and a strip 200 wide, the slide runs from -(500 + 300) = -800 to -(500 + 20) =
    // -520. The rise uses -520 at both ends, so it does not move sideways.
    const float endX = -(mW * 0.5f + w * 0.1f);
    if (leftTween) {
        leftTween->from.x = -(mW * 0.5f + w * 1.5f);
        leftTween->to.x = endX;
    }
    if (upTween) {
        upTween->from.x = endX;
        upTween->to.x = endX;
    }
    if (player) {
        // A handle: the player may finish after this list is gone.
        engine::Ref<SideAlarmList> self(this);
        player->onFinished.Set(engine::ui::Handler([self] {
            if (self) self->OnGroupFinished();
        }));
    }
}

void SideAlarmList::ActionStart(const std::string& imgName, const std::string& name,
                                const std::string& explain) {
    gameObject()->SetActive(true);
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "Item_Drop", Sound_Type::Not_Overlap);
    if (img) img->spriteName = imgName;
    if (bG) bG->spriteName = "item_icon_frame_04";
    if (lName) lName->SetText(name);
    // An empty explanation leaves the label's previous text in place.
    if (lExplain && !explain.empty()) lExplain->SetText(explain);
    On(1);
}

void SideAlarmList::On(int group) {
    curGroup = group;
    if (!player) return;
    player->tweenGroup = group;
    player->resetOnPlay = true;
    player->PlayForward();
}

void SideAlarmList::OnGroupFinished() {
    if (curGroup < maxGroupIdx)
        On(curGroup + 1);
    else
        gameObject()->SetActive(false);
}
