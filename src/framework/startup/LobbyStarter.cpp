/*
 * Clears the manager's isIngame before making the lobby popup, so the popup's set-up already finds
 * it false.
 */
#include "framework/startup/LobbyStarter.h"

#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "lobby/PopupLobby.h"

void LobbyStarter::Awake() {
    GameManager::Instance()->isIngame = false;
    PopupManager::Instance()->MakePopup<PopupLobby>(ePopupType::Lobby, true, true, ::PopupState::None);
}
