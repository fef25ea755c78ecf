#pragma once
// The robot draw's rarity rates per command-center level, with arrows through the levels.
#include <cstdint>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class SCVAction;

class PopupRobotDrawChance : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupRobotDrawChance";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Label> lv;
    std::vector<engine::Ref<SCVAction>> scvList;
    // Each model settles to idle this long after the one before.
    float runTime = 0.3f;
    int32_t cacheLv = 0;
    int32_t maxLv = 0;

    void InitChance();
    void MakeRate();
    void OnClickLeft();
    void OnClickRight();

    static void RegisterTemplate();
};
