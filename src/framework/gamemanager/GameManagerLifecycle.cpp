/*
 * Saves and restores the game's time keeping as the app pauses, resumes or quits. Each path first
 * cancels old reminders; pausing and quitting then schedule new ones. Battle time is booked on
 * resume or quit, not on pause. The mining quitTime is set on leaving and reset on return, before
 * SaveEnterLobby, so that the save holds it.
 */
#include <cmath>

#include "battle/IngameData.h"
#include "data/save/EnterLobbyData.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"

void GameManager::OnApplicationPause(bool pause) {
    DeleteLocalPush();
    isGamePause = pause;
    if (pause) {
        if (enterLobby) {
            SaveDateTime("RobotPauseDate", engine::DeviceClock::Now(), true);
            if (IsSpaceMiningOpen() && enterLobby->buildInfo)
                enterLobby->buildInfo->quitTime = engine::DeviceClock::Now();
        }
        if (appTimer) {
            // The total is saved while the timer still exists, then the timer is stopped; resuming
            // starts it again.
            SaveTotalPlayTime();
            StopAppTimer();
        }
        SetLocalPush();
    } else {
        Save_RobotOffReward_PauseTime();
        if (isIngame) {
            BookIngamePlayTime();
        } else if (LoadInt("RobotOffRewardTimeSec", 0, true) > 10 && IsPossibleRobotOffReward()) {
            Notify_OnPossibleRobotOffReward();
        }
        if (IsSpaceMiningOpen() && enterLobby->buildInfo)
            enterLobby->buildInfo->quitTime = engine::DateTime::MinValue();
        StartAppTimer();
        Notify_OnUpdateGameContentsTimer();
    }
    SaveEnterLobby();
    CheckTimeTurnedToPast();
}

void GameManager::OnApplicationQuit() {
    DeleteLocalPush();
    SetLocalPush();
    Save_RobotOffReward_PauseTime();
    if (isIngame) BookIngamePlayTime();
    if (IsSpaceMiningOpen() && enterLobby->buildInfo)
        enterLobby->buildInfo->quitTime = engine::DeviceClock::Now();
    SaveEnterLobby();
    engine::Prefs::SetString(SessionSecondsPrefsKey, engine::ToText(_sessionTime));
    engine::Prefs::Save();
}

// Books whole seconds, 95.8 as 95, and zeroes the counter so that the next resume or quit does not
// book them twice.
void GameManager::BookIngamePlayTime() {
    IngameData* battle = IngameData::Instance();
    Save_RobotOffReward_ElapsedTime(static_cast<int32_t>(std::trunc(battle->ingamePlayTime)));
    battle->ingamePlayTime = 0.0;
}
