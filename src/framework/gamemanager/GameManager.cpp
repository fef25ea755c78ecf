/*
 * Counts focused play time into stored minutes, routes the back key, and serves the safe-area
 * offset, the input lock and the first-day play-time count. InitManager restores the leftover
 * seconds and starts the timers; Update then does the per-frame work. The back key passes through
 * a chain of checks where the first match ends the handling, so their order decides who gets it.
 */
#include "framework/gamemanager/GameManager.h"

#include <cmath>
#include <exception>
#include <string>

#include "battle_ui/PopupIngame.h"
#include "battle_ui/StoryBoard.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/values/NumberParse.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupSystemCheck.h"
#include "sdk/SdkScript.h"
#include "services/NuvAdvertisement.h"

namespace {

// Stored counters are invariant text; a text that does not parse counts as 0.
float ParseFloatText(const std::string& text) {
    return engine::ParseFloat(text).value_or(0.0f);
}

int32_t ParseIntText(const std::string& text) {
    return engine::ParseInt32(text).value_or(0);
}

bool IsEscapeLockType(ePopupType type) {
    switch (type) {
        case ePopupType::PickSkill:
        case ePopupType::OfflineRewardInfo:
        case ePopupType::NuvTermsAgree:
        case ePopupType::IngamePause:
        case ePopupType::DropSkillInfo:
            return true;
        default:
            return false;
    }
}

}  // namespace

void GameManager::InitManager() {
    // The statics outlive an engine reset; a fresh engine must compute the safe area afresh.
    static const int resetHook = engine::Engine::AddResetHook([] {
        bSetSafeArea = false;
        leftOffset = rightOffset = topOffset = bottomOffset = 0.0f;
    });
    (void)resetHook;

    _sessionTime = ParseFloatText(engine::Prefs::GetString(SessionSecondsPrefsKey, "0"));

    engine::Device::SetQualityLevel(0);
    engine::Device::SetVSyncCount(0);
    engine::Device::SetAsyncUploadBufferSize(16);
    engine::Device::SetTargetFrameRate(60);
    engine::Device::SetResolution(engine::Device::ScreenWidth(), engine::Device::ScreenHeight(), true);

    StartCoroutine(SafeAreaRoutine());
    StartGameContentsTimer();
    StartAppTimer();
}

// Drops the cached safe area shortly after start, so the next GetSafeAreaOffset call reads the
// device again.
engine::Routine GameManager::SafeAreaRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    bSetSafeArea = false;
}

void GameManager::OnApplicationFocus(bool focus) {
    hasFocus = focus;
}

// Time is counted before the back-key checks, because those return early on a frame without a key
// press.
void GameManager::Update() {
    if (hasFocus) _sessionTime += engine::Time::unscaledDeltaTime();
    if (_sessionTime >= 60.0f) {
        // Subtracting instead of zeroing keeps the remainder: 60.4 leaves 0.4. One minute is
        // booked per frame, so a total of 130 drops to 70 and the next frame books the second
        // minute.
        _sessionTime -= 60.0f;
        engine::Prefs::SetString(SessionSecondsPrefsKey, engine::ToText(_sessionTime));
        const int32_t minutes = ParseIntText(engine::Prefs::GetString(SessionMinutesPrefsKey, "0")) + 1;
        engine::Prefs::SetString(SessionMinutesPrefsKey, std::to_string(minutes));
        CommitStore();
#ifndef NDEBUG
        engine::Debug::Log("Send playtime event. Elapsed minutes: " + std::to_string(minutes));
#endif
        // The minute is already stored, so a failed send costs only the event, and catching it
        // here lets the back key still be handled this frame.
        try {
            SetAttributionLogEvent("timer", {{"time", std::to_string(minutes)}});
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
    }

    if (!engine::Input::GetBackKeyDown() || IsScreenLock()) return;
    PopupManager* popups = PopupManager::Instance();
    if (popups->IsPopupBlock()) return;

    // A running story board takes the key ahead of the popups, unless a common box is on top.
    if (StoryBoard::CurBoardType != eStoryBoardType::None) {
        PopupBase* current = popups->CurrentPopup();
        PopupCommon* common = current ? current->GetComponent<PopupCommon>() : nullptr;
        if (popups->IsPopupActive() && current->PopupType == ePopupType::Common && common)
            common->CallBackButton();
        else
            StoryBoard::Instance()->Escape();
        return;
    }

    if (NuvAdvertisement::Instance()->IsShowingAD()) return;
    if (IsEscapeLockPopupActive()) return;
    if (!popups->IsPopupActive()) return;
    PopupBase* current = popups->CurrentPopup();
    if (current->PopupType == ePopupType::Ingame) {
        if (auto* hud = current->GetComponent<PopupIngame>()) hud->OnClickPause();
    } else {
        current->ClosePopup();
    }
}

// True tells Update to leave the key alone: with no active popup, for the lock types, and for the
// lobby, which is not closed but gets the exit question on top. The lobby stays shown beneath
// because bActiveBeforePopup is passed as true.
bool GameManager::IsEscapeLockPopupActive() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups->IsPopupActive()) return true;
    const ePopupType type = popups->CurrentPopup()->PopupType;
    if (type == ePopupType::Lobby) {
        if (auto* exit =
                popups->MakePopup<PopupSystemCheck>(ePopupType::SystemCheck, false, true, ::PopupState::None))
            exit->InitSystemCheck(SystemCheckState::Exit);
        return true;
    }
    return IsEscapeLockType(type);
}

// ---- Input lock ----------------------------------------------------------------------------------

void GameManager::ActiveScreenLock(bool active) {
    // The panel is kept outside the popup stack, so it never becomes the current popup, and it
    // survives scene loads. If none could be made, the next call tries again.
    if (!screenLockPanel) {
        engine::GameObject* panel = PopupManager::Instance()->MakePopupObject(ePopupType::PauseLoading);
        if (!panel) return;
        engine::DontDestroyOnLoad(panel);
        screenLockPanel = panel;
    }
    engine::Transform* panel = screenLockPanel->transform();
    engine::Vector3 position(0.0f, 0.0f, -100.0f);
    // Puts the panel 100 units in front of the top popup, against its forward axis: a popup at the
    // origin facing +z gives z -100, the same as the default.
    if (PopupBase* current = PopupManager::Instance()->CurrentPopup()) {
        engine::Transform* top = current->transform();
        position = top->position() - top->forward() * 100.0f;
    }
    panel->SetPosition(position);
    screenLockPanel->SetActive(active);
}

bool GameManager::IsScreenLock() const {
    return screenLockPanel && screenLockPanel->activeSelf();
}

// ---- Safe area -----------------------------------------------------------------------------------

void GameManager::SetSafeAreaOffset() {
    const engine::Rect area = engine::Device::SafeArea();
    // Returning early leaves bSetSafeArea false, so the old offset stays and the next query reads
    // the device again.
    if (std::isinf(area.x)) {
        engine::Debug::Log("SafeArea X infinity error");
        return;
    }
    if (std::isnan(area.y)) {
        engine::Debug::Log("SafeArea Y isNaN error");
        return;
    }
    // One and a half times the inset, negated: 80 gives -120.
    topOffset = -(area.y + 0.5f * area.y);
    engine::Debug::Log("w: " + engine::ToText(engine::Device::ScreenWidth()) +
                       " h: " + engine::ToText(engine::Device::ScreenHeight()));
    engine::Debug::Log("SafeAreaX: " + engine::ToText(area.x) + " SafeAreaY: " + engine::ToText(area.y) +
                       " topOffsetY = " + engine::ToText(topOffset));
    bSetSafeArea = true;
}

// The two axes are matched separately: "TopRight" takes x from rightOffset and y from topOffset,
// and a name with no known side gives zero.
engine::Vector2 GameManager::GetSafeAreaOffset(std::string_view side) {
    if (!bSetSafeArea) SetSafeAreaOffset();
    engine::Vector2 offset(0.0f, 0.0f);
    if (side.find("Left") != std::string_view::npos)
        offset.x = leftOffset;
    else if (side.find("Right") != std::string_view::npos)
        offset.x = rightOffset;
    if (side.find("Top") != std::string_view::npos)
        offset.y = topOffset;
    else if (side.find("Bottom") != std::string_view::npos)
        offset.y = bottomOffset;
    return offset;
}

bool GameManager::IsConnectNetwork() const {
    // Online and Offline settle the answer without asking the device; only Device goes on to the
    // reachability test.
    switch (sdk::SdkScript::Current().network) {
        case sdk::SdkNetwork::Online:
            return true;
        case sdk::SdkNetwork::Offline:
            return false;
        case sdk::SdkNetwork::Device:
            break;
    }
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void GameManager::ExitGame() {
    engine::Device::Quit();
}

// ---- First-day play time -------------------------------------------------------------------------

void GameManager::StartAppTimer() {
    // Stopping first keeps a repeated start from leaving two routines adding to appPlayTime.
    StopAppTimer();
    if (!engine::Prefs::HasKey("FirstLaunchTimeAfterDay")) return;
    const auto endOfFirstDay = engine::DateTime::Parse(engine::Prefs::GetString("FirstLaunchTimeAfterDay"));
    if (!endOfFirstDay || engine::DeviceClock::Now() >= *endOfFirstDay) return;
    // Once the key FirstPlayTime_120_minutes exists, no count is started; 120 minutes are the 7200
    // seconds that end AppTimerRoutine.
    if (engine::Prefs::HasKey(engine::Format("FirstPlayTime_{0}_minutes", 120))) return;
    appTimer = StartCoroutine(AppTimerRoutine());
}

void GameManager::StopAppTimer() {
    if (appTimer) StopCoroutine(appTimer);
    appTimer = {};
}

// Adds unscaled frame time except while isGamePause is set. SaveTotalPlayTime zeroes the same
// counter, so the limit applies to time since the last flush.
engine::Routine GameManager::AppTimerRoutine() {
    appPlayTime = 0.0f;
    while (appPlayTime <= 7200.0f) {
        co_await engine::NextFrame();
        if (!isGamePause) appPlayTime += engine::Time::unscaledDeltaTime();
    }
    appTimer = {};
}

// The running part is cut to whole seconds: 300 stored and 45.7 running give 345.
int32_t GameManager::GetDayTotalPlayTime() const {
    return engine::Prefs::GetInt("AppPlayTimeSec", 0) + static_cast<int32_t>(appPlayTime);
}

void GameManager::SaveTotalPlayTime() {
    // Store before resetting: GetDayTotalPlayTime reads the counter, and leaving it unreset would
    // count the same seconds twice.
    engine::Prefs::SetInt("AppPlayTimeSec", GetDayTotalPlayTime());
    appPlayTime = 0.0f;
}
