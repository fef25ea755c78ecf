/*
 * Both actions test state, so until InitSystemCheck sets Exit neither confirming nor closing does
 * anything.
 */
#include "framework/PopupSystemCheck.h"

#include "framework/GameManager.h"

void PopupSystemCheck::OnClickOK() {
    if (state == SystemCheckState::Exit) GameManager::Instance()->ExitGame();
}

void PopupSystemCheck::ClosePopup() {
    if (state == SystemCheckState::Exit) PopupBase::ClosePopup();
}
