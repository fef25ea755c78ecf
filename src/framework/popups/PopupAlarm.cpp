/*
 * Shows a notice on one board, plays that board's tween group and closes itself after a delay. Set
 * may be called again on a live notice: text, callback and countdown are all replaced. When the
 * delay ends, CloseRoutine goes through the manager if this is still its current alarm, and
 * otherwise calls ClosePopup directly.
 */
#include "framework/popups/PopupAlarm.h"

#include "framework/popups/PopupManager.h"

void PopupAlarm::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

void PopupAlarm::Set(AlarmType alarmType, const std::string& notice, float delay, voidDelegate callback) {
    for (engine::ui::Tweener* tween : GetComponentsInChildren<engine::ui::Tweener>(true))
        tween->SetEnabled(false);
    for (const auto& board : Boards)
        if (board) board->SetActive(false);

    // The value serves as board index and tween group alike: Center is 1, so it shows Boards[1]
    // and plays group 1.
    const int index = static_cast<int>(alarmType);
    engine::GameObject* board = nullptr;
    if (index >= 0 && index < static_cast<int>(Boards.size()))
        board = Boards[static_cast<size_t>(index)].Get();
    if (board) board->SetActive(true);
    if (PlayTweener) {
        if (board) PlayTweener->tweenTarget = engine::Ref<engine::GameObject>(board);
        PlayTweener->tweenGroup = index;
        PlayTweener->resetOnPlay = true;
        PlayTweener->PlayForward();
    }

    for (const auto& label : NoticeTexts)
        if (label) label->SetText(notice);
    CallBackButtonDelegate = std::move(callback);

    // Without this, the countdown of an earlier Set would close the new notice too soon.
    if (closeHandle) StopCoroutine(closeHandle);
    closeHandle = StartCoroutine(CloseRoutine(delay));
}

engine::Routine PopupAlarm::CloseRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    closeHandle = {};
    PopupManager* manager = PopupManager::Instance();
    if (manager->AlarmPopup.Get() == this)
        manager->CloseNoticePopup();
    else
        ClosePopup();
}

void PopupAlarm::ClosePopup() {
    if (closed) return;
    // Raised before the callback runs, so a callback that closes the notice again returns at once.
    closed = true;
    voidDelegate callback = std::move(CallBackButtonDelegate);
    CallBackButtonDelegate = nullptr;
    if (callback) callback();
    engine::Destroy(gameObject());
}

PopupAlarm* PopupAlarm::Show(const std::string& notice) {
    auto* alarm =
        PopupManager::Instance()->MakePopup<PopupAlarm>(ePopupType::Alarm, false, true, ::PopupState::None);
    if (alarm) alarm->Set(AlarmType::Center, notice);
    return alarm;
}
