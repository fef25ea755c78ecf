#pragma once
// The ad mediation service, offline: it starts at once when asked (nothing is fetched) and never has
// an ad to show.
#include <functional>

namespace sdk {

class Ads {
  public:
    // Reports the result through the callback before returning.
    static void Initialize(const std::function<void(bool success)>& onDone);
    static bool IsInitialized();
    // How many starts were asked for since the last reset.
    static int InitializeCount();
    // Whether a rewarded ad is loaded: never, offline.
    static bool IsRewardedAdReady();
    static void Reset();
};

}  // namespace sdk
