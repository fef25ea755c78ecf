#include <string>
#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/values/NumberParse.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/startup/GameStarter.h"
#include "services/NuvAuth.h"

std::string GameManager::ConvertKey(std::string_view key) const {
    if (!player) return std::string();
    return engine::Format("myGameData_{0}_{1}", std::string(key), player->token);
}

namespace {

std::string KeyOf(const GameManager& manager, std::string_view key, bool isConvert) {
    return isConvert ? manager.ConvertKey(key) : std::string(key);
}

// The keep rule of a stored document; the reason it fails, or empty when it is kept.
std::string KeepProblem(const EnterLobbyData& doc) {
    if (!doc.playerData) return "it has no player record";
    if (doc.playerData->gameVersion.empty()) return "its game version is empty";
    const std::string& sub = doc.playerData->subVersion;
    const auto v = engine::ParseInt32(sub);
    if (!v) return "its sub-version \"" + sub + "\" is not a number";
    if (*v <= 8) return "its sub-version " + sub + " is 8 or less";
    return std::string();
}

// A per-player key as a log line may show it: the token names the player's keys and must not leave
// the device through a log, so only its first 8 characters are shown.
std::string KeyForLog(const GameManager& manager, std::string_view name) {
    if (!manager.player) return std::string();
    const std::string& token = manager.player->token;
    return "myGameData_" + std::string(name) + "_" + (token.size() > 8 ? token.substr(0, 8) + "..." : token);
}

// The entry name of the i-th newest backup of the document.
std::string BackupName(int32_t i) {
    std::string name = GameManager::EnterLobbyBackupKey;
    if (i > 0) name += "_" + std::to_string(i);
    return name;
}

// Adds the text as the newest backup, the older ones moving down one slot and the oldest dropping out;
// a text that a slot already holds is not stored twice. The entry name that holds it.
std::string KeepBackup(GameManager& manager, const std::string& text) {
    std::vector<std::string> kept;
    for (int32_t i = 0; i < GameManager::EnterLobbyBackupCount; ++i) {
        const std::string key = manager.ConvertKey(BackupName(i));
        if (!engine::Prefs::HasKey(key)) continue;
        std::string old = engine::Prefs::GetString(key);
        if (old == text) return BackupName(i);
        kept.push_back(std::move(old));
    }
    kept.insert(kept.begin(), text);
    for (int32_t i = 0; i < GameManager::EnterLobbyBackupCount; ++i) {
        const std::string key = manager.ConvertKey(BackupName(i));
        if (static_cast<size_t>(i) < kept.size())
            engine::Prefs::SetString(key, kept[static_cast<size_t>(i)]);
        else if (engine::Prefs::HasKey(key))
            engine::Prefs::DeleteKey(key);
    }
    return BackupName(0);
}

}  // namespace

void GameManager::SaveString(std::string_view key, std::string_view data, bool isConvert) {
    engine::Prefs::SetString(KeyOf(*this, key, isConvert), data);
}

void GameManager::SaveInt(std::string_view key, int32_t data, bool isConvert) {
    engine::Prefs::SetInt(KeyOf(*this, key, isConvert), data);
}

std::string GameManager::LoadString(std::string_view key, std::string_view initializeStr,
                                    bool isConvert) const {
    const std::string k = KeyOf(*this, key, isConvert);
    return engine::Prefs::HasKey(k) ? engine::Prefs::GetString(k, initializeStr) : std::string(initializeStr);
}

int32_t GameManager::LoadInt(std::string_view key, int32_t initializeInt, bool isConvert) const {
    const std::string k = KeyOf(*this, key, isConvert);
    return engine::Prefs::HasKey(k) ? engine::Prefs::GetInt(k, initializeInt) : initializeInt;
}

void GameManager::DeleteString(std::string_view key, bool isConvert) {
    const std::string k = KeyOf(*this, key, isConvert);
    if (engine::Prefs::HasKey(k)) engine::Prefs::DeleteKey(k);
}

void GameManager::DeleteInt(std::string_view key, bool isConvert) {
    DeleteString(key, isConvert);
}

void GameManager::DeleteDateTime(std::string_view key, bool isConvert) {
    DeleteString(key, isConvert);
}

void GameManager::SaveDateTime(std::string_view key, const engine::DateTime& data, bool isConvert) {
    engine::Prefs::SetString(KeyOf(*this, key, isConvert), data.ToString("O"));
}

engine::DateTime GameManager::LoadDateTime(std::string_view key, bool isConvert) const {
    const std::string k = KeyOf(*this, key, isConvert);
    if (!engine::Prefs::HasKey(k)) return engine::DateTime::MinValue();
    return engine::DateTime::Parse(engine::Prefs::GetString(k)).value_or(engine::DateTime::MinValue());
}

// ---- Settings ----------------------------------------------------------------------------------------

void GameManager::SetSettingBoolValue(const std::string& keyName, bool value) {
    const char* text = value ? "True" : "False";
    engine::Prefs::SetString(keyName, text);
    engine::Debug::Log(keyName + " : " + text + " -> 저장");
}

float GameManager::GetSettingFloatValue(SettingOption type, float defaultVal) {
    const std::string key = engine::EnumName(type);
    if (!engine::Prefs::HasKey(key)) SetSettingFloatValue(type, defaultVal);
    return engine::Prefs::GetFloat(key, defaultVal);
}

void GameManager::SetSettingFloatValue(SettingOption type, float value) {
    const std::string key = engine::EnumName(type);
    engine::Prefs::SetFloat(key, value);
    engine::Debug::Log(key + " : " + engine::ToText(value) + " -> 저장");
}

bool GameManager::IsPushNoticeOn() {
    if (!engine::Prefs::HasKey("PushNotice")) engine::Prefs::SetString("PushNotice", "TRUE");
    return engine::Prefs::GetString("PushNotice") == "TRUE";
}

// ---- Player record and save document -----------------------------------------------------------------

void GameManager::InitPlayerData(const std::string& token) {
    player = std::make_shared<PlayerData>();
    player->token = token;
    // The token names the player's keys; the log shows only enough of it to tell players apart.
    engine::Debug::Log("InitPlayerDataToken = " + token.substr(0, 8));
}

void GameManager::SaveEnterLobby() {
    if (!enterLobby) return;
    // Inside a save scope the one save runs when the outermost scope ends.
    if (saveScopeDepth_ > 0) {
        saveHeld_ = true;
        return;
    }
    SaveTime();
    OnSyncTimeData();
    SaveString(EnterLobbyKey, SaveJson::Write(*enterLobby), true);
    // Every write of the document is committed at once: progress and purchases never wait for the
    // next periodic flush. A failed commit is logged by the store and stays pending for the next one.
    CommitStore();
}

bool GameManager::CommitStore() {
    if (engine::Prefs::Save()) return true;
    // Once a run: every later save fails the same way, and a notice each time would bury the game.
    if (!storeFailureShown) {
        storeFailureShown = true;
        if (PopupAlarm* notice = PopupAlarm::Show(NuvLocalization::Format("ui_lobby", StoreFailedNoticeKey)))
            // It may come up on the title, just before the next scene replaces it.
            engine::DontDestroyOnLoad(notice->gameObject());
    }
    return false;
}

// Whatever the reader had to pass over or drop (a damaged member, a newer build's document, a text under
// the wrong kind, a text that is not a document at all) is logged and the stored text is backed up
// before anything is saved over it; a document read without problems takes no backup.
void GameManager::InitLobbyData(const std::string& data) {
    isEnterLobbyLock = true;
    std::string text = data;
    bool damaged = false;
    auto warn = [&damaged](const std::string& line) {
        engine::Debug::LogWarning("InitLobbyData: " + line);
        damaged = true;
    };
    if (text.empty()) {
        // Stored under another kind, the document reads as none and the new player's save replaces it.
        const auto stored = engine::Prefs::GetStoredEntry(ConvertKey(EnterLobbyKey));
        if (stored && stored->kind != "string" && !stored->text.empty()) {
            warn("the stored document lies in the store as kind \"" + stored->kind +
                 "\", not as text; it is read as text");
            text = stored->text;
        }
    }
    if (text.empty()) {
        FirstInit();
        GameStarter::isNeedCleanCache = false;
        return;
    }

    auto doc = std::make_shared<EnterLobbyData>();
    std::string problem;
    SaveJson::ReadLog log;
    if (!SaveJson::Read(text, *doc, problem, &log)) {
        problem = "it is not readable (" + problem + ")";
    } else {
        for (const std::string& p : log.problems) warn("damaged member in the stored document, " + p);
        if (log.more > 0) warn(std::to_string(log.more) + " more damaged members in the stored document");
        if (doc->playerData) {
            const auto theirs = engine::ParseInt32(doc->playerData->subVersion);
            const auto ours = engine::ParseInt32(GameStarter::SubBuildNumber);
            if (theirs && ours && *theirs > *ours)
                warn("the stored document was written by a newer build (sub-version " +
                     std::to_string(*theirs) + ", this build " + std::to_string(*ours) +
                     "); members this build does not know are dropped");
        }
        problem = KeepProblem(*doc);
    }
    // Never overwrite a stored document silently: its text survives the save that follows.
    std::string backup;
    if (damaged || !problem.empty()) backup = KeyForLog(*this, KeepBackup(*this, text));
    if (problem.empty()) {
        if (damaged)
            engine::Debug::LogWarning(
                "InitLobbyData: the stored document stays in use as read; its text is kept under " + backup);
        enterLobby = std::move(doc);
        enterLobby->InitMainAbility();
        if (GameStarter::isNeedCleanCache) enterLobby->ClearCacheData();
        enterLobby->Init();
    } else {
        engine::Debug::LogWarning(
            "InitLobbyData: the stored document is replaced by a new player's because " + problem +
            "; its text is kept under " + backup);
        FirstInit();
    }
    GameStarter::isNeedCleanCache = false;
}

void GameManager::FirstInit() {
    enterLobby = std::make_shared<EnterLobbyData>();
    enterLobby->FirstInit();
    SaveString("FirstLaunchTimeAfterDay", engine::DeviceClock::Now().AddDays(1).ToString(), false);
    NuvAuth::Instance()->SaveData(EnterLobbyKey);
}

// ---- Debounced save ----------------------------------------------------------------------------------

engine::Routine GameManager::WaitSaveEnterLobby(float waitT) {
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::unscaledDeltaTime();
        if (elapsed >= waitT) break;
        co_await engine::NextFrame();
    }
    if (enterLobby && enterLobby->mission)
        enterLobby->mission->AddMissionCount(DLL_Datatables::eUserActionType::UAT_ResearchAbilityLevelup,
                                             goldAbilityPlusLv, 0, true);
    goldAbilityPlusLv = 0;
    SaveEnterLobby();
    saveEnterLobbyCo = {};
}

void GameManager::StartWaitSaveEnterLobby(float waitT) {
    saveEnterLobbyCo = StartCoroutine(WaitSaveEnterLobby(waitT));
}

void GameManager::StopSaveEnterLobby() {
    if (saveEnterLobbyCo) StopCoroutine(saveEnterLobbyCo);
    saveEnterLobbyCo = {};
}
