#include "services/NuvAuth.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Prefs.h"
#include "framework/startup/ApplicationData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "services/SavedGameMetadata.h"

void NuvAuth::SaveData(const std::string& fileName) {
    // The small-market build keeps no cloud copy.
    if (ApplicationData::MarketType == ::MarketType::SmallMarket) return;
    GameManager* manager = GameManager::Instance();
    if (!manager->IsConnectNetwork()) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 298));
        return;
    }
    if (!isLogin || !manager->enterLobby) {
        engine::Debug::Log("SaveData " + fileName + " : not signed in or no save document");
        return;
    }
    SavedGameMetadata metadata;
    metadata.Filename = fileName;
    manager->Notify_OnSyncGPGS_SaveData(uploadAnswer, metadata);
}

void NuvAuth::ClearLocalData() {
    engine::Prefs::DeleteAll();
    GameManager* manager = GameManager::Instance();
    manager->CommitStore();
    manager->player = std::make_shared<PlayerData>();
    manager->enterLobby.reset();
}

void NuvAuth::LogOut() {
    if (!isLogin) return;
    SaveData(GameManager::EnterLobbyKey);
    ClearLocalData();
    isLogin = false;
    GameManager::Instance()->Notify_OnSyncLogout();
}

void NuvAuth::DeleteAccount() {
    if (!isLogin && ApplicationData::MarketType != ::MarketType::SmallMarket) return;
    ClearLocalData();
    isLogin = false;
    GameManager::Instance()->Notify_OnSyncGPGS_DeleteData(eSavedGameStatus::Success);
}
