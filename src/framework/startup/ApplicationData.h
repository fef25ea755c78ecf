#pragma once
// The process-wide device record: versions, device, country and language, filled by the starter at
// every start. The market type is taken once per process only.
#include <string>

#include "framework/startup/GameStarter.h"

class ApplicationData {
  public:
    // SmallMarket turns analytics and the cloud copy off.
    static inline ::MarketType MarketType = ::MarketType::GooglePlay;
    // The market type has been taken from the build settings.
    static inline bool bInitIGW = false;
    // Live hides the server name on the title and disables test switches.
    static inline GameStarter::ServerUriType ServerID = GameStarter::ServerUriType::Devloper;
    static inline std::string GameVersion = "0.0.1";
    static inline std::string SubBuildNumber = "1";
    static inline std::string osversion;
    static inline std::string phoneModel;
    static inline std::string device;
    // The network country code in upper case; input of the consent chain.
    static inline std::string DeviceCountry = "KR";
    // The same code, or the system language's country when the network gives none.
    static inline std::string RegionCountry;
    // The chosen eLanguageType's name.
    static inline std::string ClientLanguage = "LT_KR";
    // The device's stable id stands in for the platform id.
    static inline std::string android_id;

    // Back to the initial values, market type included (tests start a fresh process this way).
    static void ResetForTest() {
        MarketType = ::MarketType::GooglePlay;
        bInitIGW = false;
        ServerID = GameStarter::ServerUriType::Devloper;
        GameVersion = "0.0.1";
        SubBuildNumber = "1";
        osversion.clear();
        phoneModel.clear();
        device.clear();
        DeviceCountry = "KR";
        RegionCountry.clear();
        ClientLanguage = "LT_KR";
        android_id.clear();
    }
};
