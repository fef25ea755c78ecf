#pragma once
// The starter of every run: its build settings and the values it fixes for the whole process. The
// start-up flow itself lives with the title.
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/values/Enum.h"

#define MarketType_LIST(X) X(GooglePlay, 1) X(IOS, 200) X(OneStore, 300) X(SmallMarket, 400)
STARHOLD_ENUM(MarketType, MarketType_LIST)

// Which server a build talks to (GameStarter::ServerUriType).
#define ServerUriType_LIST(X) X(Devloper, 0) X(Qorin, 1) X(Local, 2) X(Live, 3) X(Inspection, 4)
STARHOLD_ENUM(ServerUriType, ServerUriType_LIST)

class GameStarter : public engine::Component {
  public:
    using ServerUriType = ::ServerUriType;

    // This build's version and build number.
    static constexpr const char* BuildGameVer = "1.0.0";
    static constexpr const char* BuildBuildNumber = "28";

    // Build settings of the starter object.
    std::string GameVer = BuildGameVer;
    std::string BuildNumber = BuildBuildNumber;
    bool TutorialSkip = false;
    bool ShowDebug = false;
    ::MarketType MarketType = ::MarketType::GooglePlay;
    ServerUriType UriType = ServerUriType::Devloper;

    // Start of the process or of a restart: the process-wide values, the device record, the version
    // check and the language, then the title; the starter removes itself (GameStarterBoot.cpp).
    void Awake() override;
    // The language a device in that system language starts in (LT_US for any without its own).
    static DLL_Datatables::eLanguageType SystemLanguageToLanguageType(engine::SystemLanguage language);
    // "{0}.{1}" of the version and the build number, as stored under "AppVersionCode".
    static std::string AppVersionCode(const std::string& gameVer, const std::string& buildNumber);

    // Process-wide values, kept across restarts; each start copies the version and build number from
    // the settings.
    static inline std::string GameVersion = "0.0.0";
    static inline std::string SubBuildNumber = "1";
    static inline bool IsTutorialSkip = false;
    static inline std::vector<DLL_Datatables::eTutorialType> TutorialForcedSkipType;
    static inline int32_t ForcedClearChapterIdx = 0;
    static inline int32_t ForcedClearDailyDungeonIdx = 0;
    static inline bool bShowLog = true;
    // The ad mediation service's key and unit ids. Placeholders of the service's shapes: a release for a
    // store sets its own.
    static inline std::string AdSdkKey =
        "starhold-offline-placeholder-sdk-key-0000000000000000000000000000000000000000000000000";
    static inline std::string AdInterstitialUnitId = "00000000000000a1";
    static inline std::string AdRewardedUnitId = "00000000000000b2";
    // The app version changed since the last run; the save document's load reads and clears it.
    static inline bool isNeedCleanCache = false;
};
