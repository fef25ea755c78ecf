/*
 * Runs the start-up from the title screen to the first playable scene. Awake prepares the screen
 * and the data set, then enters a chain: GDPR, CCPA, terms, service start, sign-in, loading of the
 * lobby data and the scene change. A consent step either passes on at once or opens a popup and
 * returns, and the popup's callback picks the chain up again. Those callbacks can outlive the
 * title, so they hold a handle and test it before going on. Answers and player data live in
 * GameManager, not here.
 */
#include "framework/startup/Title.h"

#include <algorithm>

#include "battle/IngameCacheData.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundBGM.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/templates/TemplateBuilder.h"
#include "services/NuvAdvertisement.h"
#include "services/NuvFCM.h"
#include "services/PopupNuvTermsAgree.h"

using DLL_Datatables::eTutorialType;

namespace {

template <typename T>
void ShowOf(const engine::Ref<T>& c, bool shown) {
    // An empty reference is skipped, so a title without one of these widgets still works.
    if (c) c->gameObject()->SetActive(shown);
}

// Needs the language to be set, which Awake does through InitDataSet before the consent chain asks
// for its first text.
std::string Lobby(int key) {
    return NuvLocalization::Format("ui_lobby", key);
}

}  // namespace

void Title::Awake() {
    GameManager* manager = GameManager::Instance();
    manager->DestroyLoadScene(nullptr);
    engine::Device::SetSleepTimeout(engine::Device::kNeverSleep);

    manager->InitGlobalSoundClip();
    SoundBGM::Instance()->Play("BGM_Lobby");

    if (GameVersion) {
        // Live and Inspection show the bare version, such as "1.0.0"; a Qorin build shows
        // "[b]Qorin 1.0.0".
        const auto server = ApplicationData::ServerID;
        if (server == GameStarter::ServerUriType::Live || server == GameStarter::ServerUriType::Inspection)
            GameVersion->SetText(GameStarter::GameVersion);
        else
            GameVersion->SetText(
                engine::Format("[b]{0} {1}", engine::EnumName(server), GameStarter::GameVersion));
    }
    ShowOf(DataDownText, false);
    // The bar stays hidden until SetTitleGauge shows it.
    ShowOf(Progress, false);
    ShowOf(GooglePlayLoginButton, false);
    ShowOf(GameCenterLoginButton, false);

    // A table asset that does not load stops the start-up here, before any document is read or made;
    // its loader has logged the reason once.
    if (!TableManager::Instance()) {
        ShowStartupError(TableManager::LastLoadError());
        return;
    }
    // Must come before CheckGDPR, whose popups take their texts from the localization set up here.
    manager->InitDataSet();
    CheckGDPR();
}

void Title::ShowStartupError(const std::string& text) {
    // The only button leaves the game, so no path leads from this box back into the start-up.
    PopupCommon::Show(
        PopupCommon::Type::OneBtn, std::string(), text, [] { GameManager::Instance()->ExitGame(); }, nullptr,
        ::PopupState::Error);
}

void Title::OnDestroy() {
    // Ends a CheckEnterLobby that is still waiting, so it does not go on for a destroyed title.
    // The base class's own handler must still run after it.
    StopAllCoroutines();
    GameNotification::OnDestroy();
}

// ---- Consent chain -----------------------------------------------------------------------------------

void Title::ShowRefusal(int32_t linkKey) {
    // A handle: the popup's buttons can be pressed after the title is gone (a restart destroys it).
    engine::Ref<Title> self(this);
    // Both buttons do the same: refusing leads nowhere but back to the question. Starting again at
    // CheckGDPR is enough for a CCPA refusal too, since the chain comes to CheckCCPA from there.
    auto again = [self] {
        if (self) self->CheckGDPR();
    };
    PopupCommon* box = PopupCommon::Show(PopupCommon::Type::TwoBtn, Lobby(163), Lobby(164), again, again);
    if (!box) return;
    box->SetOKButtonText(Lobby(165));
    box->SetCancelButtonText(Lobby(166));
    // Copied into the callback, as the button can be pressed long after this call has returned.
    const std::string link = Lobby(linkKey);
    box->SetMoreBtn(Lobby(158), [link] { engine::Device::OpenURL(link); });
}

void Title::CheckGDPR() {
    // Passes straight on for a country outside the GDPR list or when consent is already given.
    // Otherwise the chain rests until a button is pressed.
    if (!GameUtils::CheckIsGDPRCountryCode(ApplicationData::DeviceCountry) || GameUtils::CheckAgreedGDPR()) {
        CheckCCPA();
        return;
    }
    // A handle: the popup's buttons can be pressed after the title is gone (a restart destroys it).
    engine::Ref<Title> self(this);
    PopupCommon* box = PopupCommon::Show(
        PopupCommon::Type::TwoBtn, Lobby(154), Lobby(156),
        [self] {
            // The answer is stored even if the title is gone by now; only going on needs the
            // title. The check is then run again instead of being skipped, so it is the stored
            // consent that opens the way.
            GameManager::Instance()->SetSettingBoolValue("Agree_GDPR", true);
            if (self) self->CheckGDPR();
        },
        [self] {
            // Key 159 is also the link of this box, so the refusal popup leads to the same page.
            if (self) self->ShowRefusal(159);
        });
    if (!box) return;
    box->SetOKButtonText(Lobby(161));
    box->SetCancelButtonText(Lobby(162));
    const std::string link = Lobby(159);
    box->SetMoreBtn(Lobby(158), [link] { engine::Device::OpenURL(link); });
}

void Title::CheckCCPA() {
    // Reached only through CheckGDPR, with the same pattern: pass on, or ask and wait.
    if (!GameUtils::CheckIsCCPACountryCode(ApplicationData::DeviceCountry) || GameUtils::CheckAgreedCCPA()) {
        CheckTerms();
        return;
    }
    // A handle: the popup's buttons can be pressed after the title is gone (a restart destroys it).
    engine::Ref<Title> self(this);
    PopupCommon* box = PopupCommon::Show(
        PopupCommon::Type::TwoBtn, Lobby(155), Lobby(157),
        [self] {
            GameManager::Instance()->SetSettingBoolValue("Agree_CCPA", true);
            // Goes back to the head of the chain, so both consents are checked again before the
            // terms.
            if (self) self->CheckGDPR();
        },
        [self] {
            if (self) self->ShowRefusal(160);
        });
    if (!box) return;
    box->SetOKButtonText(Lobby(161));
    box->SetCancelButtonText(Lobby(162));
    const std::string link = Lobby(160);
    box->SetMoreBtn(Lobby(158), [link] { engine::Device::OpenURL(link); });
}

void Title::CheckTerms() {
    // The last gate before any service starts.
    if (GameUtils::CheckNuvTermsAgree()) {
        ReqCheckService();
        return;
    }
    // A handle: the popup's buttons can be pressed after the title is gone (a restart destroys it).
    engine::Ref<Title> self(this);
    auto* terms = PopupManager::Instance()->MakePopup<PopupNuvTermsAgree>(ePopupType::NuvTermsAgree, false,
                                                                          true, ::PopupState::None);
    if (!terms) return;
    // There is no refusal branch here: the chain goes on only through this callback. It stores the
    // answer first and then calls ReqCheckService directly, without another look at the terms.
    terms->InitAgree([self] {
        GameManager::Instance()->SetSettingBoolValue("Agree_Nuv_Terms", true);
        if (self) self->ReqCheckService();
    });
}

// ---- Service start and local sign-in -----------------------------------------------------------------

void Title::ReqCheckService() {
    // Advertising is started here and not in Awake, so that it waits until every consent check
    // above has passed.
    NuvAdvertisement::Instance()->InitAdvertisement();
    std::string token = engine::Prefs::GetString("player_token", "");
    // Only a run without a stored token makes a new one. Later starts reuse it, which matters
    // because the token makes the player's preference keys: another token would mean another
    // player.
    if (token.empty()) {
        token = engine::NewGuidText();
        engine::Prefs::SetString("player_token", token);
    }
    OnLogInSuccess(eLoginType::GooglePlayGame, token);
}

void Title::OnLogInSuccess(eLoginType loginType, const std::string& userid) {
    (void)loginType;
    engine::Debug::Log("OnLogInSuccess");
    GameManager* manager = GameManager::Instance();
    // Must come before the load below, so that the player's token is in place when stored data is
    // read.
    manager->InitPlayerData(userid);
    // A player without a save gets the empty default, and InitLobbyData is called with that empty
    // text.
    const std::string data = manager->LoadString(GameManager::EnterLobbyKey, "", true);
    NuvFCM::Instance()->InitializePush();
    DataLoadSuccess(data);
}

void Title::DataLoadSuccess(const std::string& data) {
    // The local load and both platform handlers below meet here. The data must be handed over
    // before the routine starts, because that reads manager->enterLobby.
    GameManager::Instance()->InitLobbyData(data);
    engine::Debug::Log("DataLoadSuccess");
    if (gameObject()->ActiveInHierarchy()) StartCoroutine(CheckEnterLobby());
}

engine::Routine Title::CheckEnterLobby() {
    // The lock is looked at once per frame for as long as it is held; there is no time limit.
    engine::Debug::Log("Check isEnterLobbyLock");
    while (GameManager::Instance()->isEnterLobbyLock) co_await engine::NextFrame();

    engine::Prefs::SetString("autoLogin", "true");
    engine::Debug::Log("Login Success");
    // Keeps the next scene from inheriting a slowed or stopped clock.
    engine::Time::SetTimeScale(1.0f);
    SetTitleGauge(100);

    GameManager* manager = GameManager::Instance();
    // The lobby is the default; only a pending basic battle tutorial with all its data present
    // replaces it.
    std::string scene = "Lobby";
    if (manager->IsPlayTutorial(eTutorialType::TT_IngameBasic)) {
        const TableManager* tables = TableManager::Instance();
        const DLL_Datatables::cChapter_Attribute* chapter0 = nullptr;
        if (tables) {
            for (const auto& row : tables->MainStage_DataTable.Chapter_Attribute) {
                if (row.ChapterIDX == 0) {
                    // Points into the table's own row, so nothing is copied. It is used up before
                    // the next co_await, while the table cannot change under it.
                    chapter0 = &row;
                    break;
                }
            }
        }
        // The chapter row alone is not enough: the battle's cache hangs on the lobby data, and
        // both must exist before they are written to.
        if (chapter0 && manager->enterLobby && manager->enterLobby->ingameCacheData) {
            auto& cache = *manager->enterLobby->ingameCacheData;
            // An existing entry is kept and overwritten by SetChapter; a new one is made only when
            // there is none.
            if (!cache.mainSatageInfo) cache.mainSatageInfo.emplace();
            cache.mainSatageInfo->SetChapter(*chapter0, 1);
            scene = chapter0->SceneName;
        } else {
            // Without the tutorial chapter the player can still play from the lobby.
            engine::Debug::LogWarning(
                "Title: no chapter 0 row for the pending battle tutorial; entering Lobby");
        }
    }

    // Gives the full gauge a frame on screen before the scene change begins.
    co_await engine::NextFrame();
    engine::Device::SetSleepTimeout(engine::Device::kNeverSleep);
    GameManager::Instance()->StartSceneChange(scene);
    // Last on purpose: the routine belongs to this object, so nothing of the title may be used
    // after it.
    engine::DestroyImmediate(gameObject());
}

void Title::SetTitleGauge(int32_t value) {
    // Does nothing when the progress is switched off or the bar is missing. Otherwise 50 sets the
    // bar to 0.5 and the label to "50%", and the bar hidden by Awake appears.
    if (IsHideProgress || !Progress) return;
    Progress->gameObject()->SetActive(true);
    Progress->SetValue(static_cast<float>(value) / 100.0f);
    if (ProgressValue) ProgressValue->SetText(std::to_string(value) + "%");
}

// ---- Other handlers ----------------------------------------------------------------------------------

void Title::OnNuvAuthErrorMsg(eNuvErrorMsg error, int32_t sub, const std::string& txt) {
    // The localized message stands on the first line; the error's name, the sub value and the
    // extra text share the second.
    const std::string text =
        engine::Format("{0}\n{1} {2} {3}", Lobby(195), engine::EnumName(error), sub, txt);
    PopupCommon::Show(
        PopupCommon::Type::OneBtn, std::string(), text,
        [] {
            GameManager* manager = GameManager::Instance();
            // Drops the signed-in player before the restart. The callback captures nothing, so it
            // works without the title.
            manager->InitPlayerData("");
            manager->RestartGame();
        },
        nullptr, ::PopupState::Error);
}

void Title::OnSyncGPGS_LoadData(eSavedGameStatus status, const std::vector<uint8_t>& loadedData) {
    (void)status;
    // The bytes are taken over unchanged as text. An empty list gives the same empty text as a
    // player without a save.
    DataLoadSuccess(std::string(loadedData.begin(), loadedData.end()));
}

void Title::OnSyncGameCenter_LoadData(const std::string& loadData) {
    DataLoadSuccess(loadData);
}

void Title::OnClickLogin() {
    // Offline there is no platform sign-in to start; the local token is the player's account.
    engine::Debug::Log("Title: the platform sign-in is not available offline");
    ShowOf(GooglePlayLoginButton, false);
    ShowOf(GameCenterLoginButton, false);
}

// ---- Template ----------------------------------------------------------------------------------------

void Title::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        // A line of text as wide as the screen's middle, just taller than its letters.
        auto text = [&b](engine::GameObject* parent, const std::string& name, engine::Vector3 pos,
                         int fontSize, int depth) {
            // The height follows the font: the logo's 96 gives 112, the version's 24 gives 40.
            return b.Label(parent, name, 900, fontSize + 16, depth, pos, fontSize);
        };
        engine::GameObject* root = b.UiRoot("Title");
        Title* title = root->AddComponent<Title>();

        engine::GameObject* panel = b.Child(root, "Panel");
        panel->AddComponent<engine::ui::Panel>();
        b.Sprite(panel, "Background", "Title_BG", 1080, 1920, 0);
        text(panel, "Logo", engine::Vector3(0.0f, 400.0f, 0.0f), 96, 2)->SetText("STARHOLD");
        title->GameVersion = text(panel, "GameVersion", engine::Vector3(380.0f, -900.0f, 0.0f), 24, 2);
        title->DataDownText = text(panel, "DataDownText", engine::Vector3(0.0f, -620.0f, 0.0f), 28, 2);

        // Same position and size as the bar in LoadingPrefab, so the two gauges line up when one
        // screen follows the other.
        engine::GameObject* bar = b.Child(panel, "Progress", engine::Vector3(0.0f, -700.0f, 0.0f));
        auto* barBack = bar->AddComponent<engine::ui::Sprite>();
        barBack->spriteName = "Gauge_BG";
        barBack->SetDimensions(800, 30);
        barBack->depth = 1;
        engine::ui::Sprite* fill = b.Sprite(bar, "Foreground", "Gauge_Fill", 800, 30, 2);
        fill->type = engine::ui::SpriteType::Filled;
        auto* progress = bar->AddComponent<engine::ui::ProgressBar>();
        progress->foregroundWidget = engine::Ref<engine::ui::Widget>(fill);
        progress->SetValueSilently(0.0f);
        title->Progress = engine::Ref<engine::ui::ProgressBar>(progress);
        title->ProgressValue = text(bar, "ProgressValue", engine::Vector3(0.0f, 40.0f, 0.0f), 24, 3);

        auto makeLogin = [&](const std::string& name, float x) {
            // At x -200 and 200 with a width of 360 the two buttons leave a gap of 40. Both call
            // OnClickLogin.
            engine::ui::Button* button =
                b.Button(panel, name, 360, 100, 3, engine::Vector3(x, -400.0f, 0.0f), "Btn_Login");
            button->onClick.Add(engine::ui::Handler(title, &Title::OnClickLogin));
            return engine::Ref<engine::ui::Button>(button);
        };
        title->GooglePlayLoginButton = makeLogin("GooglePlayLogin", -200.0f);
        title->GameCenterLoginButton = makeLogin("GameCenterLogin", 200.0f);
        return root;
    });
}
