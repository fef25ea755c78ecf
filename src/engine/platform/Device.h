#pragma once
// The device the game runs on: screen, model, OS, id, language, network, and the few requests the game
// makes of the platform (open a link, quit, display options). Headless defaults describe a portrait
// phone screen; the app, the view and tests set what they know.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Enum.h"
#include "engine/values/Math.h"

namespace engine {

// The platform's system languages in its own order, then Unknown.
// clang-format off
#define SystemLanguage_LIST(X) \
    X(Afrikaans, 0) X(Arabic, 1) X(Basque, 2) X(Belarusian, 3) X(Bulgarian, 4) X(Catalan, 5) \
    X(Chinese, 6) X(Czech, 7) X(Danish, 8) X(Dutch, 9) X(English, 10) X(Estonian, 11) X(Faroese, 12) \
    X(Finnish, 13) X(French, 14) X(German, 15) X(Greek, 16) X(Hebrew, 17) X(Hungarian, 18) \
    X(Icelandic, 19) X(Indonesian, 20) X(Italian, 21) X(Japanese, 22) X(Korean, 23) X(Latvian, 24) \
    X(Lithuanian, 25) X(Norwegian, 26) X(Polish, 27) X(Portuguese, 28) X(Romanian, 29) X(Russian, 30) \
    X(SerboCroatian, 31) X(Slovak, 32) X(Slovenian, 33) X(Spanish, 34) X(Swedish, 35) X(Thai, 36) \
    X(Turkish, 37) X(Ukrainian, 38) X(Vietnamese, 39) X(ChineseSimplified, 40) X(ChineseTraditional, 41) \
    X(Unknown, 42)
// clang-format on
STARHOLD_ENUM(SystemLanguage, SystemLanguage_LIST)

#define NetworkReachability_LIST(X) \
    X(NotReachable, 0) X(ReachableViaCarrierDataNetwork, 1) X(ReachableViaLocalAreaNetwork, 2)
STARHOLD_ENUM(NetworkReachability, NetworkReachability_LIST)

// Display options the game asks for; the desktop view may honour them, headless runs only keep them.
struct DisplaySettings {
    bool fullScreen = false;
    int32_t sleepTimeout = 0;  // kNeverSleep keeps the screen on
    int32_t targetFrameRate = -1;
    int32_t vSyncCount = 1;
    int32_t qualityLevel = 0;
    int32_t asyncUploadBufferSize = 4;
    int32_t requestedWidth = 0;  // last SetResolution, 0 until one is made
    int32_t requestedHeight = 0;
};

// The system language named by a POSIX locale text ("ko_KR.UTF-8", "zh_TW", "pt_BR@euro");
// Unknown for "C", "POSIX", an empty text or a language outside the list.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

class Device {
  public:
    static constexpr int32_t kNeverSleep = -1;
    static constexpr int32_t kDefaultWidth = 1080;
    static constexpr int32_t kDefaultHeight = 1920;

    // Back to the headless defaults: portrait 1080x1920, full safe area, values from the machine,
    // nothing recorded, no quit requested.
    static void Reset();
    // Reads the stable device id kept in dataDir (making it on first use).
    static void Init(const std::filesystem::path& dataDir);

    static int32_t ScreenWidth();
    static int32_t ScreenHeight();
    static void SetScreenSize(int32_t width, int32_t height);  // also resets the safe area to the screen
    // In screen pixels, origin bottom-left.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);
    static std::string OperatingSystem();
    static void SetOperatingSystem(std::string text);
    // 32 lower-case hex digits, the same on every run with the same data folder.
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);

    // From the locale environment (LC_ALL, LC_MESSAGES, LANG) unless set.
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);

    // The machine's state (a non-loopback interface up) unless set.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(std::optional<NetworkReachability> reachability);
    // ISO country code of the network, empty when none (the default).
    static std::string NetworkCountryIso();
    static void SetNetworkCountryIso(std::string code);

    // Recorded only: nothing is launched.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    // Asks the app loop to stop after the current frame. Safe to call from a signal handler.
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuit();

    static const DisplaySettings& Display();
    static void SetFullScreen(bool on);
    static void SetSleepTimeout(int32_t timeout);
    static void SetTargetFrameRate(int32_t fps);
    static void SetVSyncCount(int32_t count);
    static void SetQualityLevel(int32_t level);
    static void SetAsyncUploadBufferSize(int32_t megabytes);
    // Recorded, and the screen takes the size.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen);

  private:
    static std::atomic<bool> quitRequested_;
};

}  // namespace engine
