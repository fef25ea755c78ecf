/*
 * Runs the sign-in as a chain of asynchronous steps: dependency check, games service, credential
 * exchange, token. Each step starts the next from its callback, and a failure ends the chain with
 * SetErrorMsg. The last step sets authState to Success and creates gpgsManager, which the cloud
 * and account calls below require. Logging out and deleting the account both end in SetLogOut,
 * which clears the local data.
 */
#include "services/NuvAuth.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "engine/values/Format.h"
#include "forces/character/CharacterAsset.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/startup/ApplicationData.h"
#include "sdk/GamesService.h"

namespace {

bool IsSmallMarket() {
    return ApplicationData::MarketType == ::MarketType::SmallMarket;
}

}  // namespace

// Drops both cloud clients; FetchToken creates the games-service one anew after a sign-in.
void NuvAuth::InitManager() {
    gpgsManager.reset();
    gcManager.reset();
    engine::Debug::Log("gcManager null");
}

std::string NuvAuth::ShortId(const std::string& id) {
    // An id shorter than 8 characters comes back whole, and an empty one stays empty.
    return id.substr(0, 8);
}

// ---- Sign-in ------------------------------------------------------------------------------------------

void NuvAuth::InitAuth() {
    authState = eInitStatus::Start;
    // The small-market build contacts no service: it succeeds at once with a freshly generated id
    // and leaves auth unset.
    if (IsSmallMarket()) {
        authState = eInitStatus::Success;
        SetLogInSuccess(eLoginType::GooglePlayGame, engine::NewGuidText());
        return;
    }
    auth = true;
    engine::Ref<NuvAuth> self(this);
    sdk::AuthService::SetStateChanged([self] {
        if (self) self->OnAuthStateChanged();
    });
    sdk::AuthService::CheckDependencies([self](int32_t status) {
        if (!self) return;
        // A non-zero status ends the chain: the state goes back to None and the number is passed
        // on with the error.
        if (status != 0) {
            self->authState = eInitStatus::None;
            self->SetErrorMsg(eNuvErrorMsg::GoogleDependencyStatusError, status, "");
            return;
        }
        // The games service is configured and activated before the first Authenticate call, which
        // relies on both.
        sdk::GamesService::Configure(true, true, true);
        sdk::GamesService::Activate();
        self->AuthenticateLocalUser();
    });
}

void NuvAuth::InitializeLogin(eLoginType loginType) {
    if (loginType == eLoginType::GameCenter) return;
    // Enters the chain at its second step, without the listener, dependency check and service
    // setup that InitAuth does.
    AuthenticateLocalUser();
}

void NuvAuth::AuthenticateLocalUser() {
    GameManager::Instance()->ActiveScreenLock(true);
    engine::Ref<NuvAuth> self(this);
    sdk::GamesService::Authenticate([self](bool success) {
        // The screen lock is lifted before self is tested, so the screen is freed even when this
        // manager is gone by the time the answer comes.
        GameManager::Instance()->ActiveScreenLock(false);
        if (!self) return;
        if (!success) {
            self->SetErrorMsg(eNuvErrorMsg::PlayGameLogInFail, 0, "");
            return;
        }
        self->SignInWithGamesCredential();
    });
}

void NuvAuth::SignInWithGamesCredential() {
    engine::Ref<NuvAuth> self(this);
    sdk::AuthService::SignInWithServerAuthCode(
        sdk::GamesService::ServerAuthCode(), [self](const sdk::AuthResult& r) {
            if (!self) return;
            // Cancelling and failing raise the same error; only a failure adds the service's
            // message.
            if (r.cancelled || r.faulted) {
                self->SetErrorMsg(eNuvErrorMsg::PlayGameUserCancel, 0, r.faulted ? r.message : "");
                return;
            }
            // Stored before the token is requested, because FetchToken reports this user's id on
            // success.
            self->user = sdk::AuthUser{r.value};
            self->FetchToken();
        });
}

void NuvAuth::FetchToken() {
    engine::Ref<NuvAuth> self(this);
    sdk::AuthService::GetToken(true, [self](const sdk::AuthResult& r) {
        if (!self) return;
        if (r.cancelled) {
            self->SetErrorMsg(eNuvErrorMsg::PlayGameLogInTokenCancel, 0, "");
            return;
        }
        if (r.faulted) {
            self->SetErrorMsg(eNuvErrorMsg::PlayGameLogInTokenError, 0, r.message);
            return;
        }
        // State and cloud client are both set before the success is announced, so a listener can
        // call SaveData or LoadData at once. The token's text is not kept; its arrival is what
        // counts.
        self->authState = eInitStatus::Success;
        if (!IsSmallMarket()) {
            self->gpgsManager = std::make_unique<NuvGPGSManager>();
            self->gpgsManager->Init(true);
            engine::Debug::Log("InitMobileManger");
        }
        self->SetLogInSuccess(eLoginType::GooglePlayGame, self->user ? self->user->userId : std::string());
    });
}

// Compares the service's user with the stored one. Both absent, or both present with the same id,
// counts as no change; a switch from one user to another logs only the new sign-in.
void NuvAuth::OnAuthStateChanged() {
    const std::optional<sdk::AuthUser> current = sdk::AuthService::CurrentUser();
    const bool same =
        current.has_value() == user.has_value() && (!current || current->userId == user->userId);
    if (same) return;
    if (!current && user) engine::Debug::Log("Signed Out " + ShortId(user->userId));
    if (current) engine::Debug::Log("Signed in + " + ShortId(current->userId));
    user = current;
}

void NuvAuth::SetErrorMsg(eNuvErrorMsg msg, int32_t etcMsg, const std::string& etcStr) {
    GameManager::Instance()->Notify_OnOnNuvAuthErrorMsg(msg, etcMsg, etcStr);
}

void NuvAuth::SetLogInSuccess(eLoginType loginType, const std::string& userid) {
    GameManager::Instance()->Notify_OnLogInSuccess(loginType, userid);
}

// ---- Cloud copy ---------------------------------------------------------------------------------------

void NuvAuth::SaveData(const std::string& fileName) {
    // Any of these checks can end the call before the lobby lock is taken, so a caller waiting on
    // that lock then goes straight on.
    if (IsSmallMarket()) return;
    GameManager* manager = GameManager::Instance();
    if (!manager->IsConnectNetwork()) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 298));
        return;
    }
    if (!gpgsManager) {
        engine::Debug::Log("gpgsManager == null");
        return;
    }
    if (authState != eInitStatus::Success) {
        engine::Debug::Log("authState  != eInitStatus.Success");
        return;
    }
    if (!manager->enterLobby) {
        engine::Debug::Log("GameManager.Instance.enterLobby == null");
        return;
    }
    gpgsManager->SaveCloud(fileName);
}

void NuvAuth::LoadData(const std::string& fileName) {
    if (!gpgsManager) {
        engine::Debug::Log("gpgsManager == null");
        return;
    }
    if (authState != eInitStatus::Success) {
        engine::Debug::Log("authState  != eInitStatus.Success");
        return;
    }
    gpgsManager->LoadCloud(fileName);
}

// ---- Account ------------------------------------------------------------------------------------------

void NuvAuth::LogOut() {
    if (authState != eInitStatus::Success || !auth) return;
    StartCoroutine(LogOutRoutine());
}

engine::Routine NuvAuth::LogOutRoutine() {
    // When the upload starts, SaveCloud sets isEnterLobbyLock before it returns, so the wait that
    // follows lasts until the upload has ended. Signing out earlier would reset the player data
    // while the upload may still have to read the save document.
    SaveData(GameManager::EnterLobbyKey);
    while (GameManager::Instance()->isEnterLobbyLock) co_await engine::NextFrame();
    SetLogOut();
    GameManager::Instance()->Notify_OnSyncLogout();
}

void NuvAuth::DeleteAccount() {
    if (IsSmallMarket()) {
        SetLogOut();
        GameManager::Instance()->Notify_OnSyncGPGS_DeleteData(eSavedGameStatus::Success);
        return;
    }
    if (authState != eInitStatus::Success || !auth || !gpgsManager) return;
    // Sign-out and notification are not done here: DeleteCloud does both when the service has
    // answered.
    gpgsManager->DeleteCloud(GameManager::EnterLobbyKey);
}

void NuvAuth::SetLogOut() {
    CharacterAsset::InitAsset();
    authState = eInitStatus::None;
    GameManager* manager = GameManager::Instance();
    manager->InitPlayerData("");
    // Deleting after InitPlayerData also removes entries that the reset itself may have stored;
    // the commit follows so that it comes after the deletion.
    engine::Prefs::DeleteAll();
    manager->CommitStore();
}
