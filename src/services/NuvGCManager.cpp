/*
 * Answers save, load and delete requests without storing anything, yet raises the same kind of
 * notifications a real client would, so the account flow can finish.
 */
#include "services/NuvGCManager.h"

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "framework/gamemanager/GameManager.h"
#include "services/NuvAuth.h"

bool NuvGCManager::SaveGameData(const std::string& key, const std::string& data) {
    (void)key;
    (void)data;
    return true;
}

std::string NuvGCManager::LoadGameData(const std::string& key) {
    (void)key;
    // Nothing is stored, so the load notification carries an empty text.
    return {};
}

void NuvGCManager::GameCenter_Save(const std::string& key) {
    GameManager* gm = GameManager::Instance();
    if (gm->enterLobby) SaveGameData(key, SaveJson::Write(*gm->enterLobby));
    gm->Notify_OnSyncGameCenter_SaveData();
}

void NuvGCManager::GameCenter_Load(const std::string& key) {
    GameManager::Instance()->Notify_OnSyncGameCenter_LoadData(LoadGameData(key));
}

void NuvGCManager::GameCenter_Delete(const std::string& key) {
    (void)key;
    GameManager* gm = GameManager::Instance();
    // The lobby lock goes first and the screen lock last, so listeners run signed out and with
    // input still blocked.
    gm->isEnterLobbyLock = false;
    NuvAuth::Instance()->SetLogOut();
    gm->Notify_OnSyncGameCenter_DeleteData();
    gm->ActiveScreenLock(false);
}
