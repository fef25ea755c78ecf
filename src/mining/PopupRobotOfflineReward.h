#pragma once
// The robots' offline reward popup. It keeps the seconds it was opened with; the reward's computation and
// its page come with the robots' popups.
#include <cstdint>

#include "framework/popups/PopupBase.h"

class PopupRobotOfflineReward : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupRobotOfflineReward";

    // The offline seconds the reward is for.
    int32_t offlineSec = 0;

    void InitOfflineReward(int32_t sec) { offlineSec = sec; }

    static void RegisterTemplate();
};
