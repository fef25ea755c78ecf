#pragma once
// How the offline stand-ins answer, read from "sdk.json" in the data folder, so a player or a test can
// script them: the network, each ad show, each store purchase, the push token and the games-service
// calls. Without the file every stand-in keeps its default answers.
#include <map>
#include <string>
#include <vector>

#include "engine/values/Enum.h"

namespace sdk {

// "device" follows the engine's reachability; "online" and "offline" override it.
#define SdkNetwork_LIST(X) X(Device, 0) X(Online, 1) X(Offline, 2)
STARHOLD_ENUM(SdkNetwork, SdkNetwork_LIST)

struct SdkScript {
    static constexpr const char* kFileName = "sdk.json";

    struct AdsScript {
        float showSeconds = 3.0f;
        int rewardedLoadFailures = 0;
        int interstitialLoadFailures = 0;
        // One word per show, the last repeating: "complete", "skip", "display-fail", "double-reward",
        // "reward-after-hidden".
        std::vector<std::string> shows{"complete"};
    };
    struct StoreScript {
        // One word per purchase, the last repeating: "purchased", "cancelled", "failed", "duplicate",
        // "deferred".
        std::vector<std::string> purchases{"purchased"};
    };
    struct PushScript {
        // "after" (a token after tokenSeconds) or "never".
        std::string token = "after";
        float tokenSeconds = 0.5f;
    };

    SdkNetwork network = SdkNetwork::Device;
    AdsScript ads;
    StoreScript store;
    PushScript push;
    // Games-service call name -> the status it answers; a call not named answers its default.
    std::map<std::string, std::string> games;

    // The word for the n-th (0-based) of a list whose last word repeats.
    static const std::string& Nth(const std::vector<std::string>& words, size_t n);

    // The script in use: read from the data folder at the first ask after a reset.
    static const SdkScript& Current();
    // Reads the file again (a test that wrote it, a new launch).
    static void Reload();
    // Replaces the script in use (tests).
    static void Set(SdkScript script);
    // Parses a file's text; an unreadable text or an unknown word gives a warning and the defaults for
    // what it spoiled.
    static SdkScript Parse(const std::string& text);
};

}  // namespace sdk
