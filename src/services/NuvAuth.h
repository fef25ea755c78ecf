#pragma once
// Sign-in through the games service and the authentication service, and the upload-only cloud copy of
// the save document in the games service's saved games. Also the settings popup's account operations:
// log out and delete the account, both ending with every stored entry cleared.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/values/Enum.h"
#include "framework/gamemanager/SingletonManager.h"
#include "framework/startup/eLoginType.h"
#include "sdk/AuthService.h"
#include "services/NuvGCManager.h"
#include "services/NuvGPGSManager.h"
#include "services/eNuvErrorMsg.h"
#include "services/eSavedGameStatus.h"

#define eInitStatus_LIST(X) X(None, 0) X(Start, 1) X(Success, 2)
STARHOLD_ENUM(eInitStatus, eInitStatus_LIST)

class NuvAuth : public SingletonManager<NuvAuth> {
  public:
    // Null until a sign-in succeeds (always in the small-market build).
    std::unique_ptr<NuvGPGSManager> gpgsManager;
    // The second platform's client: never created.
    std::unique_ptr<NuvGCManager> gcManager;
    // The authentication service is taken (the full sign-in has started).
    bool auth = false;
    std::optional<sdk::AuthUser> user;
    eInitStatus authState = eInitStatus::None;

    void InitManager() override;

    // The full sign-in; only the title's (hidden) sign-in buttons call it.
    void InitAuth();
    // GameCenter: nothing; any other type: the games-service step directly.
    void InitializeLogin(eLoginType loginType);
    // Uploads the save document as the saved game fileName (checks: small market, network, client,
    // sign-in, document).
    void SaveData(const std::string& fileName);
    // Reads the saved game fileName; its answer raises OnSyncGPGS_LoadData.
    void LoadData(const std::string& fileName);
    // Signed in only: uploads, waits for the upload, signs out locally, raises OnSyncLogout.
    void LogOut();
    // Small market: signs out and reports a deletion. Signed in: deletes the saved game, signs out,
    // raises OnSyncGPGS_DeleteData. Else nothing.
    void DeleteAccount();
    // Local sign-out: the character look reset, no sign-in, a player with an empty token, every stored
    // entry deleted.
    void SetLogOut();
    void OnSync_DeleteData() { SetLogOut(); }

    void SetErrorMsg(eNuvErrorMsg msg, int32_t etcMsg, const std::string& etcStr);
    void SetLogInSuccess(eLoginType loginType, const std::string& userid);

    // The first 8 characters: user ids never reach the log whole.
    static std::string ShortId(const std::string& id);

  private:
    void AuthenticateLocalUser();
    void SignInWithGamesCredential();
    void FetchToken();
    void OnAuthStateChanged();
    engine::Routine LogOutRoutine();
};
