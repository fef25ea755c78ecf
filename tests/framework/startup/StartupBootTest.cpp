// The whole start-up in-process: a fresh install boots through the title into the lobby, and the
// stored entries, the language choice, the version check and the restart behave as the game needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"
#include "framework/startup/Title.h"
#include "testkit/Harness.h"
#include "testkit/framework/BootFixture.h"

using DLL_Datatables::eLanguageType;

namespace {

// Boots the real start-up path on top of the boot fixture. Tests that need a second run clear the
// engine and the static state themselves and then boot again within the same process.
class StartupBootTest : public testkit::BootFixture {
  protected:
    static bool InLobby() {
        // May be null early in the boot, so the check can be polled from the first frame on. Both
        // the scene and the top popup must match, because the scene becomes active before its
        // popup is certain to stand.
        PopupManager* popups = PopupManager::Existing();
        PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
        return engine::SceneManager::ActiveSceneName() == "Lobby" && top &&
               top->PopupType == ePopupType::Lobby;
    }

    // Boots a player past the tutorials and runs until the lobby stands with its gauge gone.
    void BootToLobby() {
        // Must be set before Start, which is when the boot begins.
        StarholdBoot::settings.TutorialSkip = true;
        StarholdBoot::Start();
        ASSERT_TRUE(H().RunUntil([] { return InLobby() && !GameManager::Instance()->IsLoading(); }, 600))
            << StarholdBoot::Dump();
        // Gives the lobby half a second more to settle after the gauge has gone.
        Seconds(0.5);
    }

    static std::string Token() { return engine::Prefs::GetString("player_token", ""); }
};

TEST_F(StartupBootTest, FreshInstallReachesTheLobbyWithItsEntries) {
    BootToLobby();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
    const std::string dump = StarholdBoot::Dump();
    EXPECT_NE(dump.find("scene: Lobby\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("popup: Lobby\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Tab_Main"), std::string::npos) << dump;

    // The token is made during the boot and is part of the key of the stored document, so it has
    // to be read before that key can be built.
    const std::string token = Token();
    EXPECT_TRUE(
        std::regex_match(token, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << token;
    EXPECT_EQ(engine::Prefs::GetString("AppVersionCode", ""), "1.0.0.28");
    EXPECT_EQ(engine::Prefs::GetString("Selected_eLanguageType", ""), "LT_US");
    EXPECT_EQ(engine::Prefs::GetString("autoLogin", ""), "true");
    EXPECT_TRUE(engine::Prefs::HasKey("myGameData_enterLobby_" + token));
    // The lock has to be open again once the lobby stands; a restart or a refused clock leaves it
    // closed.
    EXPECT_FALSE(GameManager::Instance()->isEnterLobbyLock);
    EXPECT_FALSE(GameStarter::isNeedCleanCache);
    EXPECT_EQ(ApplicationData::ClientLanguage, "LT_US");
    EXPECT_EQ(ApplicationData::GameVersion, "1.0.0");
}

TEST_F(StartupBootTest, ASecondRunKeepsTheTokenAndTheDocument) {
    BootToLobby();
    const std::string token = Token();
    const std::string key = "myGameData_enterLobby_" + token;
    const auto first = nlohmann::json::parse(engine::Prefs::GetString(key, "{}"));
    EXPECT_EQ(first.size(), 27u);
    // Written out before the reset, so that the second run finds the entries of the first.
    ASSERT_TRUE(engine::Prefs::Save());

    // A new process on the same store, two days later.
    engine::Engine::Reset();
    // Application data and localization keep static state of their own, so each is cleared beside
    // the engine; otherwise the second boot would see values left by the first.
    ApplicationData::ResetForTest();
    NuvLocalization::ResetState();
    // The last argument is the offset in minutes: 540 is nine hours ahead of UTC.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 20, 9, 0, 0, 540));
    BootToLobby();
    EXPECT_EQ(Token(), token);
    const auto second = nlohmann::json::parse(engine::Prefs::GetString(key, "{}"));
    EXPECT_EQ(second.size(), 27u);
    // An existing document is carried on rather than made anew: the migration entry stays as it
    // was and only the visit day moves.
    EXPECT_EQ(second["migrationVersions"], first["migrationVersions"]);
    EXPECT_NE(second["lastConnectDay"], first["lastConnectDay"]);
    // The first ten characters of the entry are the date; the rest is not compared.
    EXPECT_EQ(second["lastConnectDay"].get<std::string>().substr(0, 10), "2026-12-20");
    EXPECT_FALSE(GameStarter::isNeedCleanCache);
}

TEST_F(StartupBootTest, AClockEarlierThanTheLastVisitStopsBehindTheQuitBox) {
    BootToLobby();
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Engine::Reset();
    ApplicationData::ResetForTest();
    NuvLocalization::ResetState();
    // A day earlier than the date of the first boot, which the stored document remembers as the
    // last visit.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 17, 12, 0, 0, 540));
    StarholdBoot::Start();
    // Runs for a fixed time because there is no arrival to wait for: the lobby must still be
    // missing after it.
    Seconds(3.0);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_TRUE(GameManager::Instance()->isEnterLobbyLock);
    PopupManager* popups = PopupManager::Instance();
    auto* box = popups->Get<PopupCommon>(ePopupType::Common);
    ASSERT_NE(box, nullptr) << StarholdBoot::Dump();
    EXPECT_EQ(box->MainText->text(), NuvLocalization::Format("ui_lobby", 146));
    // Showing the box does not quit by itself; the request comes only from its button.
    EXPECT_FALSE(engine::Device::IsQuitRequested());
    box->CallBackButton();
    EXPECT_TRUE(engine::Device::IsQuitRequested());
    // Withdraws the request so that it does not outlast this test.
    engine::Device::ClearQuit();
}

TEST_F(StartupBootTest, TokenIsMadeOnceAndLoggedShortened) {
    BootToLobby();
    const std::string first = Token();
    ASSERT_FALSE(first.empty());
    engine::LogCapture log;
    GameManager::Instance()->RestartGame();
    // The old lobby still stands right after RestartGame, so waiting for InLobby alone would
    // succeed at once. Seeing the GameStarter scene first proves that the restart took place.
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "GameStarter"; }, 300));
    ASSERT_TRUE(H().RunUntil([] { return InLobby() && !GameManager::Instance()->IsLoading(); }, 600));
    EXPECT_EQ(Token(), first);
    bool sawShort = false;
    for (const auto& e : log.Entries()) {
        // Every entry logged since the capture began is searched for the whole token, while one
        // entry has to carry just its first eight characters.
        EXPECT_EQ(e.text.find(first), std::string::npos) << "the whole token was logged: " << e.text;
        if (e.text == "InitPlayerDataToken = " + first.substr(0, 8)) sawShort = true;
    }
    EXPECT_TRUE(sawShort);
}

TEST_F(StartupBootTest, RestartRerunsStartUpAndKeepsTheMarketType) {
    StarholdBoot::settings.MarketType = MarketType::SmallMarket;
    BootToLobby();
    EXPECT_EQ(ApplicationData::MarketType, MarketType::SmallMarket);

    // Both settings change after the first boot. The restart has to ignore the new market type and
    // take the new server type, so the two checks after it point in opposite directions.
    StarholdBoot::settings.MarketType = MarketType::GooglePlay;
    StarholdBoot::settings.UriType = ServerUriType::Live;
    engine::LogCapture log;
    GameManager::Instance()->RestartGame();
    // The lock closes within the call itself, before any frame of the restart has run.
    EXPECT_TRUE(GameManager::Instance()->isEnterLobbyLock);
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "GameStarter"; }, 300));
    ASSERT_TRUE(H().RunUntil([] { return InLobby() && !GameManager::Instance()->IsLoading(); }, 600));
    EXPECT_EQ(ApplicationData::MarketType, MarketType::SmallMarket);
    // The rest of the device record is taken afresh.
    EXPECT_EQ(ApplicationData::ServerID, ServerUriType::Live);
    EXPECT_TRUE(log.Contains("DataLoadSuccess"));
    EXPECT_TRUE(log.Contains("Login Success"));
}

TEST_F(StartupBootTest, VersionCheckMarksAChangedVersionOnly) {
    struct Case {
        const char* stored;  // null: absent
        bool needClean;
    };
    const Case cases[] = {{nullptr, true}, {"", true}, {"1.0.0.27", true}, {"1.0.0.28", false}};
    StarholdBoot::Register();
    // A bare title: the real one would load the document at once, which consumes the mark.
    engine::Resources::RegisterTemplate(Title::kTemplatePath,
                                        [] { return engine::GameObject::Create("Title"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        engine::Prefs::DeleteKey("AppVersionCode");
        if (c.stored) engine::Prefs::SetString("AppVersionCode", c.stored);
        // The mark is static and would carry over from the previous row, making the last one look
        // changed.
        GameStarter::isNeedCleanCache = false;
        engine::GameObject* go = engine::GameObject::Create("GameStarter");
        // Adding the component to an active object runs the check at once, so the results are read
        // without stepping a frame.
        go->AddComponent<GameStarter>();
        EXPECT_EQ(GameStarter::isNeedCleanCache, c.needClean);
        // The current code is stored in every case, so the next start on this store sees no
        // change.
        EXPECT_EQ(engine::Prefs::GetString("AppVersionCode", ""), "1.0.0.28");
        // The title it made is not needed here.
        if (engine::GameObject* title = engine::GameObject::Find("Title")) engine::DestroyImmediate(title);
        // Lets a frame pass so that leftovers of this row are dealt with before the next starter
        // is made.
        Frame();
    }
}

TEST_F(StartupBootTest, NoNetworkCountryKeepsKR) {
    // An empty code means the network gives no country; the record then keeps KR instead of
    // becoming empty.
    engine::Device::SetNetworkCountryIso("");
    StarholdBoot::Register();
    engine::GameObject::Create("GameStarter")->AddComponent<GameStarter>();
    EXPECT_EQ(ApplicationData::DeviceCountry, "KR");
    EXPECT_EQ(ApplicationData::RegionCountry, "KR");
    // The lower-case code comes back as FR, and a second starter is enough to read it again.
    engine::Device::SetNetworkCountryIso("fr");
    engine::GameObject::Create("GameStarter")->AddComponent<GameStarter>();
    EXPECT_EQ(ApplicationData::DeviceCountry, "FR");
    EXPECT_EQ(ApplicationData::android_id, engine::Device::DeviceUniqueIdentifier());
}

// ---- Language table -------------------------------------------------------------------------------------

struct LanguageCase {
    engine::SystemLanguage system;
    eLanguageType expected;
};

// Runs without the boot fixture, since the mapping is a static function that needs no engine
// state.
class SystemLanguageTableTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SystemLanguageTableTest, MapsAsTheTableSays) {
    EXPECT_EQ(GameStarter::SystemLanguageToLanguageType(GetParam().system), GetParam().expected);
}

using engine::SystemLanguage;
// Chinese without a script maps to LT_CN like the simplified form, and only the traditional form
// gives LT_TW. Dutch and Unknown stand for languages without an entry of their own, which end at
// LT_US like English.
INSTANTIATE_TEST_SUITE_P(
    AllRows, SystemLanguageTableTest,
    ::testing::Values(LanguageCase{SystemLanguage::Chinese, eLanguageType::LT_CN},
                      LanguageCase{SystemLanguage::ChineseSimplified, eLanguageType::LT_CN},
                      LanguageCase{SystemLanguage::ChineseTraditional, eLanguageType::LT_TW},
                      LanguageCase{SystemLanguage::French, eLanguageType::LT_FR},
                      LanguageCase{SystemLanguage::German, eLanguageType::LT_DE},
                      LanguageCase{SystemLanguage::Indonesian, eLanguageType::LT_ID},
                      LanguageCase{SystemLanguage::Italian, eLanguageType::LT_IT},
                      LanguageCase{SystemLanguage::Japanese, eLanguageType::LT_JP},
                      LanguageCase{SystemLanguage::Korean, eLanguageType::LT_KR},
                      LanguageCase{SystemLanguage::Polish, eLanguageType::LT_PL},
                      LanguageCase{SystemLanguage::Portuguese, eLanguageType::LT_PT},
                      LanguageCase{SystemLanguage::Russian, eLanguageType::LT_RU},
                      LanguageCase{SystemLanguage::Spanish, eLanguageType::LT_ES},
                      LanguageCase{SystemLanguage::Thai, eLanguageType::LT_TH},
                      LanguageCase{SystemLanguage::Turkish, eLanguageType::LT_TR},
                      LanguageCase{SystemLanguage::Vietnamese, eLanguageType::LT_VN},
                      LanguageCase{SystemLanguage::English, eLanguageType::LT_US},
                      LanguageCase{SystemLanguage::Dutch, eLanguageType::LT_US},
                      LanguageCase{SystemLanguage::Unknown, eLanguageType::LT_US}));

TEST_F(StartupBootTest, ChosenLanguageFallsBackToListedAndOverwritesTheStoredOne) {
    // The stored choice always differs from the expected one, so a starter that simply left the
    // old entry alone would fail.
    struct Case {
        SystemLanguage system;
        ServerUriType server;
        const char* stored;
        const char* expected;
    };
    // The shipped option list has LT_US only, so every other language falls back to it.
    const Case cases[] = {
        {SystemLanguage::ChineseTraditional, ServerUriType::Devloper, "LT_TW", "LT_US"},
        {SystemLanguage::Korean, ServerUriType::Inspection, "LT_KR", "LT_US"},
        {SystemLanguage::English, ServerUriType::Devloper, "LT_JP", "LT_US"},
    };
    StarholdBoot::Register();
    for (const Case& c : cases) {
        engine::Device::SetSystemLanguage(c.system);
        engine::Prefs::SetString("Selected_eLanguageType", c.stored);
        engine::GameObject* go = engine::GameObject::Create("GameStarter");
        // Inactive while the component is added, so UriType is set before the starter first runs;
        // on an active object it would already have run with the default server.
        go->SetActive(false);
        go->AddComponent<GameStarter>()->UriType = c.server;
        go->SetActive(true);
        EXPECT_EQ(engine::Prefs::GetString("Selected_eLanguageType", ""), c.expected);
        // The running value and the stored entry have to agree, or the next start would begin from
        // another language than the one shown.
        EXPECT_EQ(ApplicationData::ClientLanguage, c.expected);
    }
}

}  // namespace
