#pragma once
// The battle's pause screen: the owned weapon and parts pick skills in a main chapter, the combine
// help and the way home. It closes only while time is frozen.
#include <string_view>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PausePickSkillSlotList;

class PopupIngamePause : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupIngamePause";
    // [0] the main-chapter board, [1] the dungeon board.
    std::vector<engine::Ref<engine::GameObject>> uiList;
    // The weapon and parts slots, in slot order.
    std::vector<engine::Ref<PausePickSkillSlotList>> wSlotList;
    std::vector<engine::Ref<PausePickSkillSlotList>> pSlotList;
    engine::Ref<engine::ui::Grid> wGrid;
    engine::Ref<engine::ui::Grid> pGrid;
    engine::Ref<engine::ui::Button> helpBtn;
    // Hidden while the popup is filled.
    engine::Ref<engine::GameObject> board;

    // Fills and shows the popup for the battle's mode.
    void IngamePause();
    // Asks whether to leave the battle; yes saves the exit and restarts into the lobby.
    void OnClickHome();
    // Opens the combine help.
    void OnClickHelp();
    // Ignored while time runs; otherwise closes and restores the chosen battle speed.
    void ClosePopup() override;
    // Collects the tweens and lifts the opening block.
    void InitPopup() override;

    // Registers the popup's template under kTemplatePath.
    static void RegisterTemplate();
};
