/*
 * Marks that no battle is running, then opens the lobby popup when its object awakes.
 */
#include "framework/LobbyStarter.h"

#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "lobby/PopupLobby.h"

void LobbyStarter::Awake() {
    GameManager::Instance()->isIngame = false;
    PopupManager::Instance()->MakePopup<PopupLobby>(ePopupType::Lobby, true, true, ::PopupState::None);
}
