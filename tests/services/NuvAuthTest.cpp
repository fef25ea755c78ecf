// Sign-in over the offline games and authentication services, its five errors, the cloud copy's checks
// and locks, and the account operations that end in a local sign-out.
#include "services/NuvAuth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/startup/ApplicationData.h"
#include "sdk/AuthService.h"
#include "sdk/GamesService.h"
#include "sdk/SdkScript.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

// Records what NuvAuth reports, split by kind, so a test can check that an event came once and
// that no other kind came with it.
class AuthListener : public GameNotification {
  public:
    struct Error {
        eNuvErrorMsg error;
        int32_t sub;
        std::string txt;
    };
    std::vector<Error> errors;
    std::vector<std::string> logins;
    std::vector<eSavedGameStatus> saves, deletes;
    int logouts = 0;
    void OnNuvAuthErrorMsg(eNuvErrorMsg error, int32_t sub, const std::string& txt) override {
        errors.push_back({error, sub, txt});
    }
    void OnLogInSuccess(eLoginType, const std::string& userid) override { logins.push_back(userid); }
    void OnSyncGPGS_SaveData(eSavedGameStatus status, const SavedGameMetadata&) override {
        saves.push_back(status);
    }
    void OnSyncGPGS_DeleteData(eSavedGameStatus status) override { deletes.push_back(status); }
    void OnSyncLogout() override { ++logouts; }
};

// Runs NuvAuth against scripted answers, one game service step at a time, and watches three
// things: the listener's lists, authState and the two locks on GameManager. SignIn is the common
// start for tests that need a client, and a script set after it affects only the later operations.
class NuvAuthTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        listener = engine::GameObject::Create("Listener")->AddComponent<AuthListener>();
    }
    void TearDown() override {
        engine::Device::SetInternetReachability(std::nullopt);
        // The market type is static and one test changes it, so it is put back for the tests that
        // follow.
        ApplicationData::MarketType = ::MarketType::GooglePlay;
        PopupFixture::TearDown();
    }
    static NuvAuth& Auth() { return *NuvAuth::Instance(); }
    void Script(std::map<std::string, std::string> games) {
        // Starts from a default script, so steps left out of the map behave normally and answers
        // from an earlier call are gone.
        sdk::SdkScript s;
        s.games = std::move(games);
        sdk::SdkScript::Set(s);
    }
    void SignIn() {
        Auth().InitAuth();
        // Sign-in takes several frames, so the state is polled up to a limit. A failed ASSERT
        // leaves this helper but not the calling test.
        ASSERT_TRUE(H().RunUntil([] { return NuvAuth::Instance()->authState == eInitStatus::Success; }, 20));
    }
    static std::string AlarmText() {
        PopupAlarm* notice = PopupManager::Instance()->AlarmPopup.Get();
        if (!notice || notice->NoticeTexts.empty()) return "";
        return notice->NoticeTexts[0]->text();
    }

    AuthListener* listener = nullptr;
};

TEST_F(NuvAuthTest, EachSignInFailureRaisesItsErrorAndStops) {
    struct Case {
        std::map<std::string, std::string> games;
        eNuvErrorMsg error;
        int32_t sub;
        std::string txt;
        // The state left behind: None when the dependency check fails, Start when a later step
        // does.
        eInitStatus after;
    };
    // A cancelled and a failed signIn raise the same error, and only the text tells them apart.
    // The token step has a separate error for each.
    const std::vector<Case> cases = {
        {{{"dependency", "3"}}, eNuvErrorMsg::GoogleDependencyStatusError, 3, "", eInitStatus::None},
        {{{"authenticate", "fail"}}, eNuvErrorMsg::PlayGameLogInFail, 0, "", eInitStatus::Start},
        {{{"signIn", "cancel"}}, eNuvErrorMsg::PlayGameUserCancel, 0, "", eInitStatus::Start},
        {{{"signIn", "fail"}}, eNuvErrorMsg::PlayGameUserCancel, 0, "signIn failed", eInitStatus::Start},
        {{{"token", "cancel"}}, eNuvErrorMsg::PlayGameLogInTokenCancel, 0, "", eInitStatus::Start},
        {{{"token", "fail"}}, eNuvErrorMsg::PlayGameLogInTokenError, 0, "token failed", eInitStatus::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.error) + " " + c.txt);
        listener->errors.clear();
        // The previous case left its own state here, so it is cleared before InitAuth is called
        // again.
        Auth().authState = eInitStatus::None;
        Script(c.games);
        Auth().InitAuth();
        Frames(6);
        // Exactly one error: a step that fails must not let the later steps run and raise theirs.
        ASSERT_EQ(listener->errors.size(), 1u);
        EXPECT_EQ(listener->errors[0].error, c.error);
        EXPECT_EQ(listener->errors[0].sub, c.sub);
        EXPECT_EQ(listener->errors[0].txt, c.txt);
        EXPECT_EQ(Auth().authState, c.after);
        // The client is made only by a completed sign-in, so its absence also keeps SaveData from
        // uploading.
        EXPECT_EQ(Auth().gpgsManager, nullptr);
        EXPECT_TRUE(listener->logins.empty());
        EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
    }
}

TEST_F(NuvAuthTest, ASignInCreatesTheClientAndLogsOnlyAShortUserId) {
    // The capture covers the whole sign-in, since the id must not appear in full in any line of
    // it.
    engine::Debug::BeginCapture();
    SignIn();
    const auto log = engine::Debug::EndCapture();
    ASSERT_EQ(listener->logins.size(), 1u);
    const std::string id = listener->logins[0];
    // The length is asserted before the id is cut. An empty id would also be found in every log
    // line and blur the check below.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_NE(Auth().gpgsManager, nullptr);
    bool shortLine = false;
    for (const engine::LogEntry& e : log) {
        EXPECT_EQ(e.text.find(id), std::string::npos) << e.text;
        // Only the first eight characters of the id may be logged.
        if (e.text == "Signed in + " + id.substr(0, 8)) shortLine = true;
    }
    EXPECT_TRUE(shortLine);
}

TEST_F(NuvAuthTest, TheCloudSaveChecksInOrderAndHoldsTheLocksUntilTheCommitAnswers) {
    GameManager* gm = GameManager::Instance();
    engine::Debug::BeginCapture();
    // Nobody has signed in, so the state is wrong here as well. That the missing client is what
    // gets logged shows which check comes first.
    Auth().SaveData(GameManager::EnterLobbyKey);  // no client before any sign-in
    SignIn();
    // The client now exists, so the save gets past the first check and stops at the state.
    Auth().authState = eInitStatus::Start;
    Auth().SaveData(GameManager::EnterLobbyKey);
    Auth().authState = eInitStatus::Success;
    // With client and state in order, the missing lobby data is the last thing that can stop the
    // save.
    gm->enterLobby.reset();
    Auth().SaveData(GameManager::EnterLobbyKey);
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : engine::Debug::EndCapture())
        if (e.text.find("==") != std::string::npos || e.text.find("!=") != std::string::npos)
            lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"gpgsManager == null", "authState  != eInitStatus.Success",
                                               "GameManager.Instance.enterLobby == null"}));

    gm->enterLobby = std::make_shared<EnterLobbyData>();
    gm->enterLobby->FirstInit();
    // Cleared first, so that the lock seen after the call is known to come from SaveData.
    gm->isEnterLobbyLock = false;
    Auth().SaveData(GameManager::EnterLobbyKey);
    EXPECT_TRUE(gm->isEnterLobbyLock);
    EXPECT_TRUE(gm->IsScreenLock());
    // The save takes two frames, one to open and one to commit. Releasing the locks after the
    // first would let the lobby data change while the upload is under way.
    Frame();  // opened
    EXPECT_TRUE(gm->isEnterLobbyLock);
    EXPECT_TRUE(listener->saves.empty());
    Frame();  // committed
    EXPECT_FALSE(gm->isEnterLobbyLock);
    EXPECT_FALSE(gm->IsScreenLock());
    EXPECT_EQ(listener->saves, std::vector<eSavedGameStatus>{eSavedGameStatus::Success});
    const std::vector<uint8_t> stored = sdk::GamesService::Stored(GameManager::EnterLobbyKey);
    // The stored bytes are the lobby data's JSON text, unchanged.
    EXPECT_EQ(std::string(stored.begin(), stored.end()), SaveJson::Write(*gm->enterLobby));

    // Offline the notice comes first, signed in or not.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Auth().SaveData(GameManager::EnterLobbyKey);
    EXPECT_EQ(AlarmText(), NuvLocalization::Format("ui_lobby", 298));
}

TEST_F(NuvAuthTest, ALogOutOfflineClearsEveryEntryAtOnceAfterTheNotice) {
    SignIn();
    // An entry that sign-in did not write, used to see that the local sign-out clears more than
    // its own entries.
    engine::Prefs::SetString("player_token", "abc");
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    GameManager::Instance()->isEnterLobbyLock = false;
    Auth().LogOut();
    Frames(2);
    // The notice informs but does not stop the sign-out.
    EXPECT_EQ(AlarmText(), NuvLocalization::Format("ui_lobby", 298));
    EXPECT_FALSE(engine::Prefs::HasKey("player_token"));
    EXPECT_EQ(listener->logouts, 1);
    // Back at None, from where InitAuth can sign in again.
    EXPECT_EQ(Auth().authState, eInitStatus::None);
}

TEST_F(NuvAuthTest, AFailedDeletionStillSignsOutLocally) {
    SignIn();
    engine::Prefs::SetString("player_token", "abc");
    // Set after SignIn, so the sign-in succeeds and only opening the cloud copy fails.
    Script({{"open", "TimeoutError"}});
    Auth().DeleteAccount();
    Frames(2);
    // The listener gets the service's own status, so the player can be told that the cloud copy
    // was not deleted.
    EXPECT_EQ(listener->deletes, std::vector<eSavedGameStatus>{eSavedGameStatus::TimeoutError});
    EXPECT_FALSE(engine::Prefs::HasKey("player_token"));
    // Both locks must be released on the failing path too, or the game would stay blocked.
    EXPECT_FALSE(GameManager::Instance()->isEnterLobbyLock);
    EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
}

TEST_F(NuvAuthTest, TheSmallMarketBuildUploadsNothingAndDeletesLocally) {
    ApplicationData::MarketType = ::MarketType::SmallMarket;
    // Offline on purpose: the other market would open the notice here, so its absence shows that
    // the call ends earlier.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Auth().SaveData(GameManager::EnterLobbyKey);
    EXPECT_EQ(AlarmText(), "") << "not even the offline notice";
    engine::Prefs::SetString("player_token", "abc");
    Auth().DeleteAccount();
    // Reported inside the call with no frame run, as there is no cloud copy to wait for.
    EXPECT_EQ(listener->deletes, std::vector<eSavedGameStatus>{eSavedGameStatus::Success});
    EXPECT_FALSE(engine::Prefs::HasKey("player_token"));

    Auth().InitAuth();
    // Still offline and again without a frame: this build signs in locally, so it gets a user id
    // but no client.
    EXPECT_EQ(Auth().authState, eInitStatus::Success);
    ASSERT_EQ(listener->logins.size(), 1u);
    EXPECT_EQ(listener->logins[0].size(), 36u);
    EXPECT_EQ(Auth().gpgsManager, nullptr);
}

TEST_F(NuvAuthTest, TheSecondPlatformsClientStoresNothingAndItsDeleteSignsOut) {
    NuvGCManager gc;
    // Reports success although nothing is kept, as the empty load below shows. A true result here
    // does not mean that a copy exists.
    EXPECT_TRUE(gc.SaveGameData("enterLobby", "{}"));
    EXPECT_EQ(gc.LoadGameData("enterLobby"), "");
    engine::Prefs::SetString("player_token", "abc");
    // Set by hand in place of the caller that would hold it; the deletion has to release it.
    GameManager::Instance()->isEnterLobbyLock = true;
    gc.GameCenter_Delete("enterLobby");
    EXPECT_FALSE(GameManager::Instance()->isEnterLobbyLock);
    EXPECT_FALSE(engine::Prefs::HasKey("player_token"));
}

}  // namespace
