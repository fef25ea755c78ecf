#include <charconv>
#include <string>

#include "data/save/SaveJson.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/platform/Prefs.h"
#include "engine/core/Time.h"
#include "framework/gamemanager/GameManager.h"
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
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(sub.data(), sub.data() + sub.size(), v);
    if (ec != std::errc() || ptr != sub.data() + sub.size() || sub.empty())
        return "its sub-version \"" + sub + "\" is not a number";
    if (v <= 8) return "its sub-version " + sub + " is 8 or less";
    return std::string();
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
    SaveTime();
    OnSyncTimeData();
    SaveString(EnterLobbyKey, SaveJson::Write(*enterLobby), true);
    // Every write of the document is committed at once: progress and purchases never wait for the
    // next periodic flush. A failed commit is logged by the store and stays pending for the next one.
    engine::Prefs::Save();
}

void GameManager::InitLobbyData(const std::string& data) {
    isEnterLobbyLock = true;
    if (data.empty()) {
        FirstInit();
    } else {
        auto doc = std::make_shared<EnterLobbyData>();
        std::string problem;
        if (!SaveJson::Read(data, *doc, problem)) {
            problem = "it is not readable (" + problem + ")";
        } else {
            problem = KeepProblem(*doc);
        }
        if (problem.empty()) {
            enterLobby = std::move(doc);
            enterLobby->InitMainAbility();
            if (GameStarter::isNeedCleanCache) enterLobby->ClearCacheData();
            enterLobby->Init();
        } else {
            // Never overwrite a stored document silently: its text survives the new player's save.
            SaveString(EnterLobbyBackupKey, data, true);
            engine::Debug::LogWarning(
                "InitLobbyData: the stored document is replaced by a new player's because " + problem +
                "; its text is kept under " + ConvertKey(EnterLobbyBackupKey));
            FirstInit();
        }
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
