#pragma once
// The games-service sign-in wrapper with its cloud-save client. Offline the player is never signed in
// to the games service, so the cloud operations only log.
#include <string>

#include "framework/gamemanager/SingletonManager.h"
#include "services/eSavedGameStatus.h"

class NuvAuth : public SingletonManager<NuvAuth> {
  public:
    // Signed in to the games service.
    bool isLogin = false;
    // What the service answers to the next upload while signed in.
    eSavedGameStatus uploadAnswer = eSavedGameStatus::Success;

    void InitManager() override {}

    // Uploads the save document as the cloud copy named fileName; its answer raises OnSyncGPGS_SaveData.
    void SaveData(const std::string& fileName);
    // Signed in only: uploads, clears every stored entry and the player data, raises OnSyncLogout.
    void LogOut();
    // Signed in (or in the small-market build, which has no cloud copy): deletes the cloud copy, clears
    // every stored entry and the player data, raises OnSyncGPGS_DeleteData.
    void DeleteAccount();

  private:
    void ClearLocalData();
};
