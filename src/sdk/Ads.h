#pragma once
// The ad mediation service, offline. It has the surface of a mediation SDK: a key, a start with a ready
// callback, a rewarded and an interstitial unit that load, report readiness and show, and the unit
// callbacks (loaded, load failed, display failed, hidden, revenue paid, reward received). Loads and shows
// are answered as sdk.json scripts them. A shown ad is an overlay on its own UI camera above everything
// else, counting down in unscaled time; it is never a popup.
#include <functional>
#include <string>

#include "engine/values/Enum.h"

namespace sdk {

// How a shown ad ends: watched to its end, closed before the reward, not displayed, rewarded twice, or
// the reward arriving after the close.
#define AdAnswer_LIST(X) X(Complete, 0) X(Skip, 1) X(Fail, 2) X(DoubleReward, 3) X(RewardAfterHidden, 4)
STARHOLD_ENUM(AdAnswer, AdAnswer_LIST)

#define AdUnitKind_LIST(X) X(Interstitial, 0) X(Rewarded, 1)
STARHOLD_ENUM(AdUnitKind, AdUnitKind_LIST)

struct AdRevenueInfo {
    double revenue = 0.0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
};

// One unit kind's callbacks; each gets the unit id it is about.
struct AdUnitCallbacks {
    std::function<void(const std::string& unitId)> onLoaded;
    std::function<void(const std::string& unitId, int errorCode)> onLoadFailed;
    std::function<void(const std::string& unitId, int errorCode)> onDisplayFailed;
    std::function<void(const std::string& unitId)> onHidden;
    std::function<void(const std::string& unitId, const AdRevenueInfo& info)> onRevenuePaid;
    // Rewarded units only.
    std::function<void(const std::string& unitId)> onRewardReceived;
};

class Ads {
  public:
    // Frames a show takes at least, and the frames of a load.
    static constexpr int kAnswerFrames = 3;
    static constexpr int kLoadFrames = 1;
    // Error codes the stand-in reports.
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorDisplay = -23;
    static constexpr const char* kOverlayName = "AdOverlay";
    static constexpr const char* kNetworkName = "Offline Test Network";

    static void SetSdkKey(const std::string& key);
    static const std::string& SdkKey();
    // Starts the service; the ready callback runs before this returns.
    static void Initialize(const std::function<void(bool success)>& onReady);
    static bool IsInitialized();
    // How many starts were asked for since the last reset.
    static int InitializeCount();

    static void SetCallbacks(AdUnitKind kind, AdUnitCallbacks callbacks);
    // Loads a unit; loaded or load failed comes kLoadFrames frames later (the first loads of each kind
    // fail as many times as sdk.json says).
    static void Load(AdUnitKind kind, const std::string& unitId);
    static bool IsReady(AdUnitKind kind, const std::string& unitId);
    // Shows a loaded unit: the overlay for the scripted seconds (at least kAnswerFrames frames), then the
    // scripted callbacks. A unit not loaded fails to display.
    static void Show(AdUnitKind kind, const std::string& unitId);
    // The overlay is up.
    static bool IsShowing();
    // The mediation debugger (a log line offline).
    static void ShowMediationDebugger();
    static int DebuggerCount();

    // Test hooks. Whether the rewarded unit is ready, whatever its loads said.
    static bool IsRewardedAdReady();
    static void SetRewardedAdReady(bool ready);
    // The answer every later show gets, in place of sdk.json's words (until a reset).
    static void SetAnswer(AdAnswer answer);
    // Holding keeps shows open until AnswerPending.
    static void SetHoldAnswers(bool hold);
    // Ends every show still open with that answer, in the order shown.
    static void AnswerPending(AdAnswer answer);
    static int PendingCount();
    // Shows asked for since the last reset.
    static int ShowCount();

    static void Reset();
    // Delivers the loads and ends the shows whose time has come (a frame phase handler).
    static void Poll();
};

}  // namespace sdk
