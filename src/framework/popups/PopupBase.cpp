/*
 * Gives popups their opening block, their OK and close actions and the press-and-hold repeat.
 * InitPopup collects the child tweens, derives the block length from them and starts a routine
 * that lowers bPopupBlock once that time has passed; disabling or destroying the popup ends the
 * block early. The OK and close actions have the manager remove the popup first and run the
 * callback afterwards. Running repeats are kept in dicLongPress, so that a release or a disable
 * can stop them.
 */
#include "framework/popups/PopupBase.h"

#include <algorithm>

#include "framework/popups/PopupManager.h"

void PopupBase::InitPopup() {
    FindTweenAni(true, {});
    StartPopupBlock();
}

void PopupBase::OnDisable() {
    OnStopTrigger();
    if (blockRoutine) StopCoroutine(blockRoutine);
    blockRoutine = {};
    // The stopped routine can no longer lower the flag, so it is lowered here; otherwise the popup
    // would still count as blocked when shown again.
    bPopupBlock = false;
}

void PopupBase::OnDestroy() {
    if (blockRoutine) StopCoroutine(blockRoutine);
    blockRoutine = {};
    bPopupBlock = false;
    GameNotification::OnDestroy();
    if (PopupManager* manager = PopupManager::Existing()) manager->RemoveDestroyPopup(this);
}

void PopupBase::SetPopupBase(ePopupType type, bool bAlwaysActive, ::PopupState state) {
    PopupType = type;
    bActive = bAlwaysActive;
    PopupState = state;
}

void PopupBase::CallBackButton() {
    // The callback may close or open popups; it must not read members of a popup that went meanwhile.
    voidDelegate callback = CallBackButtonDelegate;
    PopupManager::Instance()->RemovePopup(this);
    if (callback) callback();
}

void PopupBase::ClosePopup() {
    // Copied before the removal, as in CallBackButton, so that no member is read after it.
    voidDelegate callback = CallBackCloseButtonDelegate;
    PopupManager::Instance()->RemovePopup(this);
    if (callback) callback();
}

void PopupBase::FindTweenAni(bool isEnable, const std::vector<engine::ui::Tweener*>& ignoreTweens) {
    // Raises the flag without starting a countdown, so a caller must follow with StartPopupBlock
    // or StopPopupBlock.
    bPopupBlock = true;
    TweenAnis.clear();
    float longest = 0.0f;
    for (engine::ui::Tweener* tween : GetComponentsInChildren<engine::ui::Tweener>(true)) {
        TweenAnis.emplace_back(tween);
        // Ignored tweens are still listed in TweenAnis, but they are neither switched nor counted.
        if (std::find(ignoreTweens.begin(), ignoreTweens.end(), tween) != ignoreTweens.end()) continue;
        // Measured before the group test, so the kept groups count towards the length too. Tweens
        // of 0.2 + 0.3 s and 0.1 + 0.6 s give a block of 0.7 s.
        longest = std::max(longest, tween->delay + tween->duration);
        if (tween->tweenGroup == kKeepTweenGroupA || tween->tweenGroup == kKeepTweenGroupB) continue;
        tween->SetEnabled(isEnable);
    }
    PopupBlockTime = longest > 0.0f ? longest : kDefaultBlockTime;
}

void PopupBase::StartBlock(const std::vector<engine::ui::Tweener*>& ignoreTweens) {
    FindTweenAni(true, ignoreTweens);
    StartPopupBlock();
}

void PopupBase::StartPopupBlock() {
    if (blockRoutine) StopCoroutine(blockRoutine);
    blockRoutine = {};
    if (PopupBlockTime <= 0.0f) {
        bPopupBlock = false;
        return;
    }
    blockRoutine = StartCoroutine(PopupBlockRoutine(PopupBlockTime));
}

void PopupBase::StopPopupBlock() {
    if (blockRoutine) StopCoroutine(blockRoutine);
    blockRoutine = {};
    bPopupBlock = false;
}

engine::Routine PopupBase::PopupBlockRoutine(float blockTime) {
    // Wall-clock time, but a paused game (time scale 0) does not use up the block.
    float elapsed = 0.0f;
    // Kept as a double because a float clock loses frame-sized steps once the uptime grows large.
    double last = engine::Time::realtimeSinceStartupAsDouble();
    while (true) {
        co_await engine::NextFrame();
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        if (engine::Time::timeScale() > 0.0f) elapsed += static_cast<float>(now - last);
        // Moves on in paused frames too, so the pause is not added in one lump on resuming: with a
        // 0.5 s block and 0.2 s used, 0.3 s remain however long the pause was.
        last = now;
        if (elapsed >= blockTime) break;
    }
    bPopupBlock = false;
    blockRoutine = {};
}

float PopupBase::GetCamDepth() const {
    engine::Camera* cam = GetComponentInChildren<engine::Camera>(true);
    return cam ? cam->depth : 0.0f;
}

void PopupBase::InitLongPressTrigger(engine::ui::EventTrigger* trigger, voidDelegate del) {
    if (!trigger) return;
    // Handles: the trigger's handlers may fire after this popup or the trigger is gone.
    engine::Ref<PopupBase> self(this);
    engine::Ref<engine::ui::EventTrigger> target(trigger);
    trigger->onClick.Add(engine::ui::Handler([del] {
        if (del) del();
    }));
    trigger->onPress.Add(engine::ui::Handler([self, target, del] {
        if (self && target) self->OnPressTrigger(target.Get(), del);
    }));
    trigger->onRelease.Add(engine::ui::Handler([self, target] {
        if (self && target) self->OnRelaseTrigger(target.Get());
    }));
}

void PopupBase::OnPressTrigger(engine::ui::EventTrigger* trigger, voidDelegate del) {
    // Ends a repeat still recorded for this trigger, so a second press without a release does not
    // leave two running.
    OnRelaseTrigger(trigger);
    engine::RoutineHandle routine =
        StartCoroutine(LongPressRoutine(engine::Ref<engine::ui::EventTrigger>(trigger), del));
    // A routine that could not start (inactive popup) leaves nothing to record.
    if (routine) dicLongPress.emplace_back(engine::Ref<engine::ui::EventTrigger>(trigger), routine);
}

engine::Routine PopupBase::LongPressRoutine(engine::Ref<engine::ui::EventTrigger> trigger, voidDelegate del) {
    // This wait plus the first one in the loop puts the first repeat at about 0.2 s; letting go
    // earlier leaves only the click.
    co_await engine::WaitForSeconds(0.1f);
    while (trigger && trigger->gameObject()->ActiveInHierarchy()) {
        co_await engine::WaitForSeconds(0.1f);
        if (del) del();
    }
    // The loop ends when the trigger is hidden or destroyed, so the routine takes out its own
    // entry instead of waiting for a release.
    std::erase_if(dicLongPress, [&trigger](const auto& entry) { return entry.first.Get() == trigger.Get(); });
}

void PopupBase::OnRelaseTrigger(engine::ui::EventTrigger* trigger) {
    auto it = std::find_if(dicLongPress.begin(), dicLongPress.end(),
                           [trigger](const auto& entry) { return entry.first.Get() == trigger; });
    if (it == dicLongPress.end()) return;
    // Copied out because the erase invalidates the iterator.
    engine::RoutineHandle routine = it->second;
    dicLongPress.erase(it);
    if (routine) StopCoroutine(routine);
}

void PopupBase::OnStopTrigger() {
    // The list is emptied before anything is stopped, so the loop walks entries that nothing else
    // can change.
    auto entries = std::move(dicLongPress);
    dicLongPress.clear();
    for (auto& entry : entries)
        if (entry.second) StopCoroutine(entry.second);
}
