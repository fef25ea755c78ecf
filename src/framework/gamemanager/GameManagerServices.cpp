// The feature-flag queries (the no-ads pass, the tutorial gate) and the lobby's requests to the local
// record server.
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

// Either no-ads package recorded by the package grant.
bool GameManager::IsADPass() const {
    return IsGoldBoost(
        {DLL_Datatables::eActiveFunctionType::AFT_NoAds, DLL_Datatables::eActiveFunctionType::AFT_NoAds2});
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

// The mining base's queries and offline time live in GameManagerMining.cpp.
