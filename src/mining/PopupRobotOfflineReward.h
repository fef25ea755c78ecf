#pragma once
// The robots' offline reward: what they mined in the collected seconds, credited once as the popup opens.
// The caller has already taken the seconds out of the base record.
#include <array>
#include <cstdint>

#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupRobotOfflineReward : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupRobotOfflineReward";

    engine::Ref<engine::ui::Label> explain;
    // Tin, tungsten, helium-3 and dollars.
    std::array<engine::Ref<engine::ui::Label>, 4> values;
    // The offline seconds the reward is for.
    int32_t offlineSec = 0;
    // The popup cannot close during its first 0.7 s.
    bool isPlayAni = true;

    // Shows and credits the robots' earnings over `time` seconds (one save).
    void InitOfflineReward(float time);
    void ClosePopup() override;

    static void RegisterTemplate();
};
