#pragma once
// The lobby popup: the full-screen board that holds the whole lobby, with its five page tabs. The
// pages' contents come with the lobby's own features; this is the frame they live in.
#include <array>

#include "framework/popups/PopupBase.h"
#include "lobby/LobbyUIState.h"
#include "ui/Controls.h"

class PopupLobby : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupLobby";

    // The tab buttons in page order (shop, equipment, main, abilities, contents).
    std::array<engine::Ref<engine::ui::Button>, 5> tabButtons;
    // The page boards, in the same order.
    std::array<engine::Ref<engine::GameObject>, 5> pages;
    LobbyUIState curState = LobbyUIState::Main;

    // The lobby is ready: the loading gauge completes and goes.
    void Init() override;
    void OnLobbyMoveTo(LobbyUIState state, int32_t tab) override;

    // Shows the page and marks its tab.
    void MoveTo(LobbyUIState state);
    void OnClickTab(int32_t index);

    static void RegisterTemplate();
};
