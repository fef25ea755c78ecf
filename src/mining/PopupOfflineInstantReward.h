#pragma once
// The robots' instant reward popup (an ad for a fixed span of robot work). It keeps the seconds it was
// opened with; the reward's computation and its page come with the robots' popups.
#include <cstdint>

#include "framework/popups/PopupBase.h"

class PopupOfflineInstantReward : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupOfflineInstantReward";

    // The seconds of robot work the reward is for.
    int32_t instantSec = 0;

    void InitInstantReward(int32_t sec) { instantSec = sec; }

    static void RegisterTemplate();
};
