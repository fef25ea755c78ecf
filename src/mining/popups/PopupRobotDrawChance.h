#pragma once
// The robot draw's rarity rates per command-center level, with arrows through the levels.
#include <cstdint>
#include <vector>

#include "lobby/shop/DrawChancePopupBase.h"

class SCVAction;

class PopupRobotDrawChance : public DrawChancePopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupRobotDrawChance";

    std::vector<engine::Ref<SCVAction>> scvList;
    // Each model settles to idle this long after the one before.
    float runTime = 0.3f;

    void InitChance();
    void MakeRate() override;

    static void RegisterTemplate();
};
