// Operations the lifecycle and the hub call whose full behaviour rests on parts of the game that are
// not built yet (the document's JSON, analytics, offers, local notifications, the mining base); each
// does only what can be done without them.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/constants/GameConst.h"
#include "data/records/TestServerManager.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/GameStarter.h"

// The contents timer, local notifications and analytics live in GameManagerContentsTimer.cpp,
// GameManagerLocalPush.cpp and GameManagerAnalytics.cpp.

// ---- Shop offers and feature flags -------------------------------------------------------------------

// No purchase record exists yet, so no package can be held.
bool GameManager::IsADPass() const {
    return IsGoldBoost(
        {DLL_Datatables::eActiveFunctionType::AFT_NoAds, DLL_Datatables::eActiveFunctionType::AFT_NoAds2});
}

int32_t GameManager::GetADPass2_Open_Chapter() {
    return 0;
}

bool GameManager::IsPlayTutorial(DLL_Datatables::eTutorialType type) const {
    if (GameStarter::IsTutorialSkip) return false;
    const auto& forced = GameStarter::TutorialForcedSkipType;
    if (std::find(forced.begin(), forced.end(), type) != forced.end()) return false;
    if (!enterLobby) return false;
    return std::any_of(enterLobby->tutorials.begin(), enterLobby->tutorials.end(),
                       [type](const TutorialDesc& t) { return t.tutoType == type && !t.isEnd; });
}

// ---- Lobby requests ----------------------------------------------------------------------------------

void GameManager::NetCommand(LobbyProtocolType pn, const nlohmann::ordered_json& data, RevCallBack callback) {
    TestServerManager::Instance()->Server_NewDataReceived(pn, data.dump(), std::move(callback));
}

// ---- Mining base: robots' offline time -----------------------------------------------------------------

bool GameManager::IsSpaceMiningOpen() const {
    return enterLobby && enterLobby->IsClearChapter(DLL_Datatables::GameConst::Space_Mining_Open_Chapter) &&
           !IsPlayTutorial(DLL_Datatables::eTutorialType::TT_OpenSpaceMining);
}

float GameManager::GetPassiveValue(DLL_Datatables::eEffectType eT) const {
    if (!IsSpaceMiningOpen()) return 0.0f;
    float sum = 0.0f;
    for (const DLL_Datatables::cSkill_Passive& p : ConstructionBuff)
        if (p.EffectType == eT) sum += p.Value;
    return sum;
}

bool GameManager::IsPossibleRobotOffReward() {
    if (!enterLobby || !enterLobby->buildInfo ||
        !enterLobby->IsClearChapter(DLL_Datatables::GameConst::Space_Mining_Open_Chapter))
        return false;
    if (LoadInt("RobotOffRewardTimeSec", 0, true) > 0) SaveEnterLobby();
    return enterLobby->buildInfo->offRewardTimeSec >= DLL_Datatables::GameConst::Offline_Reward_Min_Time_Sec;
}

void GameManager::OnSyncTimeData() {
    if (!enterLobby || !enterLobby->buildInfo) return;
    const int32_t stored = LoadInt("RobotOffRewardTimeSec", 0, true);
    if (stored <= 0) return;
    enterLobby->buildInfo->PlusOffRewardTimeSec(stored);
    DeleteInt("RobotOffRewardTimeSec", true);
}

void GameManager::Save_RobotOffReward_ElapsedTime(int32_t elapsedTimeSec) {
    if (elapsedTimeSec <= 0 || !IsSpaceMiningOpen()) return;
    const int64_t total = static_cast<int64_t>(LoadInt("RobotOffRewardTimeSec", 0, true)) + elapsedTimeSec;
    SaveInt("RobotOffRewardTimeSec",
            static_cast<int32_t>(
                std::min<int64_t>(DLL_Datatables::GameConst::Offline_Reward_Max_Time_Sec, total)),
            true);
}

void GameManager::Save_RobotOffReward_PauseTime() {
    if (!IsSpaceMiningOpen()) return;
    const engine::DateTime pauseDate = LoadDateTime("RobotPauseDate", true);
    if (pauseDate == engine::DateTime::MinValue()) return;
    const double seconds = (engine::DeviceClock::Now() - pauseDate).TotalSeconds();
    const double capped = std::min<double>(DLL_Datatables::GameConst::Offline_Reward_Max_Time_Sec, seconds);
    Save_RobotOffReward_ElapsedTime(static_cast<int32_t>(capped));
    DeleteDateTime("RobotPauseDate", true);
}
