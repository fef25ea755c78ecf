#pragma once
// The combine help: every recipe of the pick-skill table, one row each. A tap on its background closes
// it. The offer's countdown stands still while it is open.
#include <string_view>

#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class PopupPickSkillCombineHelp : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupPickSkillCombineHelp";

    engine::Ref<engine::ui::Grid> grid;
    // The background whose touch area closes the help.
    engine::Ref<engine::GameObject> closeObj;

    // Collects the tweens and lifts the opening block at once.
    void InitPopup() override;
    // One row per recipe, in table order.
    void InitCombineHelp();
};
