// The starter's work at every start of the process and at every restart.
#include <algorithm>
#include <cctype>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/values/Format.h"
#include "engine/platform/Prefs.h"
#include "framework/startup/ApplicationData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/GameStarter.h"
#include "framework/helpers/GameUtils.h"
#include "framework/startup/PlayerManager.h"
#include "framework/startup/Title.h"

using DLL_Datatables::eLanguageType;

// Plain Chinese shares the simplified entry; only ChineseTraditional gives LT_TW. The result is a
// wish, not yet a supported language: Awake still checks it against the table's list.
eLanguageType GameStarter::SystemLanguageToLanguageType(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return eLanguageType::LT_CN;
        case SystemLanguage::ChineseTraditional:
            return eLanguageType::LT_TW;
        case SystemLanguage::French:
            return eLanguageType::LT_FR;
        case SystemLanguage::German:
            return eLanguageType::LT_DE;
        case SystemLanguage::Indonesian:
            return eLanguageType::LT_ID;
        case SystemLanguage::Italian:
            return eLanguageType::LT_IT;
        case SystemLanguage::Japanese:
            return eLanguageType::LT_JP;
        case SystemLanguage::Korean:
            return eLanguageType::LT_KR;
        case SystemLanguage::Polish:
            return eLanguageType::LT_PL;
        case SystemLanguage::Portuguese:
            return eLanguageType::LT_PT;
        case SystemLanguage::Russian:
            return eLanguageType::LT_RU;
        case SystemLanguage::Spanish:
            return eLanguageType::LT_ES;
        case SystemLanguage::Thai:
            return eLanguageType::LT_TH;
        case SystemLanguage::Turkish:
            return eLanguageType::LT_TR;
        case SystemLanguage::Vietnamese:
            return eLanguageType::LT_VN;
        default:
            return eLanguageType::LT_US;
    }
}

std::string GameStarter::AppVersionCode(const std::string& gameVer, const std::string& buildNumber) {
    return engine::Format("{0}.{1}", gameVer, buildNumber);
}

namespace {

// False without a table manager too, in which case Awake falls back to LT_US whatever the device's
// language.
bool LanguageListed(eLanguageType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return false;
    const auto& list = tables->GameOption_DataTable.LanguageInfoList;
    return std::any_of(list.begin(), list.end(),
                       [type](const auto& row) { return row.LanguageType == type; });
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed: std::toupper is undefined for negative values, which a
    // signed char holds for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void GameStarter::Awake() {
    // Our log carries no stack traces and every text is written in the invariant form already.
    if (!ApplicationData::bInitIGW) {
        // Only the first start gets here. After a restart the starter's own MarketType is ignored,
        // while the settings below are copied again each time.
        ApplicationData::MarketType = MarketType;
        ApplicationData::bInitIGW = true;
    }
    bShowLog = ShowDebug;
    IsTutorialSkip = TutorialSkip;
    GameVersion = GameVer;
    SubBuildNumber = BuildNumber;

    engine::Device::SetFullScreen(true);
    GameManager* manager = GameManager::Instance();
    PlayerManager::Instance();
    manager->ResetAssetBundle();

    // The record must be complete before the title is made: Title reads ServerID for its version
    // text and DeviceCountry for the consent checks.
    ApplicationData::GameVersion = GameVer;
    ApplicationData::SubBuildNumber = BuildNumber;
    ApplicationData::phoneModel = engine::Device::DeviceModel();
    ApplicationData::device = engine::Device::DeviceModel();
    ApplicationData::osversion = engine::Device::OperatingSystem();
    ApplicationData::ServerID = UriType;

    // An empty answer must not wipe a known value: the id and the country keep what an earlier
    // start set, or their initial values.
    if (std::string id = engine::Device::DeviceUniqueIdentifier(); !id.empty())
        ApplicationData::android_id = id;
    if (std::string country = engine::Device::NetworkCountryIso(); !country.empty())
        ApplicationData::DeviceCountry = country;

    const std::string version = AppVersionCode(GameVer, BuildNumber);
    const std::string stored = engine::Prefs::GetString("AppVersionCode", "");
    // A first run has nothing stored and counts as a change too. The flag is only raised here,
    // never lowered, and as the new text is stored right after, the next start with the same
    // version does not raise it.
    if (stored.empty() || stored != version) isNeedCleanCache = true;
    engine::Prefs::SetString("AppVersionCode", version);

    // Done after the fallback above, so that whichever value won is in upper case, for example
    // "de" becomes "DE".
    ApplicationData::DeviceCountry = Upper(ApplicationData::DeviceCountry);
    ApplicationData::RegionCountry = ApplicationData::DeviceCountry;

    const std::string storedLanguage = engine::Prefs::GetString("Selected_eLanguageType", "LT_None");
    // An Inspection build ignores the device's language and starts in LT_US.
    const engine::SystemLanguage system = engine::Device::GetSystemLanguage();
    eLanguageType language =
        UriType == ServerUriType::Inspection ? eLanguageType::LT_US : SystemLanguageToLanguageType(system);
    // A language the game maps but the table does not list, say LT_TH, is replaced here, before
    // its name is recorded and stored.
    if (!LanguageListed(language)) language = eLanguageType::LT_US;
    ApplicationData::ClientLanguage = engine::EnumName(language);
    // The stored name does not choose the language; it only saves a needless write. The preference
    // must be right before the title runs, because GameManager::InitDataSet reads the language
    // back from it.
    if (ApplicationData::ClientLanguage != storedLanguage)
        engine::Prefs::SetString("Selected_eLanguageType", ApplicationData::ClientLanguage);

    if (ApplicationData::RegionCountry.empty())
        ApplicationData::RegionCountry = GameUtils::GetSystemLanguageToCountryCode(system);

    if (engine::GameObject* source = engine::Resources::Load<engine::GameObject>(Title::kTemplatePath)) {
        engine::GameObject* title = engine::Instantiate(source);
        title->name = source->name;
    } else {
        engine::Debug::LogError("notFind Resource " + std::string(Title::kTemplatePath));
    }
    // Must stay the last step, as it destroys this component along with its object. It also runs
    // when the title's template was not found; then only the error in the log remains.
    engine::DestroyImmediate(gameObject());
}

// ---- Game manager: the title's data set ------------------------------------------------------------------

void GameManager::InitDataSet() {
    // Without the asset its loader has logged why, once; the title does not go on.
    if (TableManager* tables = TableManager::Instance()) {
        tables->OnOptimize();
        NuvLocalization::SetSupportLangugaList(tables->GameOption_DataTable.LanguageInfoList);
    }
    // This is the name GameStarter::Awake stored. A missing or unknown name ends as LT_None, and
    // the language is set even when there are no tables.
    const std::string stored = engine::Prefs::GetString("Selected_eLanguageType", "LT_None");
    NuvLocalization::SetLanguage(
        engine::EnumFromName<eLanguageType>(stored).value_or(eLanguageType::LT_None));
}
