// The once-a-second contents timer, the day change while running and the clock check.
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"

GameManager::TimerInfo::TimerInfo(double remain)
    : recentTime(engine::DeviceClock::Now()), remainTime(remain) {}

// Subtracts the clock time since the previous update rather than a fixed step, so a late tick does
// not make the countdown drift. The last step may go below zero: 0.4 left minus 1.0 elapsed gives
// -0.6, which the next call sets to 0.
void GameManager::TimerInfo::Update() {
    if (remainTime <= 0.0) {
        remainTime = 0.0;
        return;
    }
    const engine::DateTime now = engine::DeviceClock::Now();
    remainTime -= (now - recentTime).TotalSeconds();
    recentTime = now;
}

// Stops the running coroutine first so that two never count side by side. The clear drops earlier
// timers, so entries have to be added after this call.
void GameManager::StartGameContentsTimer() {
    if (gameContentsTimer) StopCoroutine(gameContentsTimer);
    gameContentsTimer = {};
    dicContentsTimer.clear();
    dicContentsTimer.emplace(TimerType::None, TimerInfo(0.0));
    gameContentsTimer = StartCoroutine(GameContentsTimerRoutine());
}

engine::Routine GameManager::GameContentsTimerRoutine() {
    while (true) {
        if (!enterLobby) {
            // Without lobby data the loop must still yield each frame, or it would spin forever.
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::WaitForSeconds(waitSec);
        for (auto& [type, timer] : dicContentsTimer) timer.Update();
        CheckDayChange();
        Notify_OnUpdateGameContentsTimer();
    }
}

// The conditions stay true tick after tick, so the box is raised only when the lobby is the
// current popup and no Common popup is in the stack. A clock set back is left to
// CheckTimeTurnedToPast.
void GameManager::CheckDayChange() {
    if (!enterLobby || !enterLobby->IsOtherDay() || enterLobby->IsTimeTurnedToPast()) return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups->IsPopupActive()) return;
    PopupBase* current = popups->CurrentPopup();
    if (!current || current->PopupType != ePopupType::Lobby || popups->IsContain(ePopupType::Common)) return;
    PopupCommon::Show(
        PopupCommon::Type::OneBtn, std::string(), NuvLocalization::Format("ui_lobby", 178),
        [] { GameManager::Instance()->RestartGame(); }, nullptr, ::PopupState::Error);
}

void GameManager::CheckTimeTurnedToPast() {
    if (!enterLobby || !enterLobby->IsTimeTurnedToPast()) return;
    ShowTimeTurnedToPastBox();
}

void GameManager::ShowTimeTurnedToPastBox() {
    if (!PopupCommon::Show(
            PopupCommon::Type::OneBtn, std::string(), NuvLocalization::Format("ui_lobby", 146),
            [] { GameManager::Instance()->ExitGame(); }, nullptr, ::PopupState::Error))
        engine::Debug::LogError("ui_lobby 146: the device clock is earlier than the last connection");
}
