/*
 * Acts on the stored state: for every state but Exit, the OK and close handlers do nothing.
 */
#include "framework/popups/PopupSystemCheck.h"

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"

void PopupSystemCheck::InitSystemCheck(SystemCheckState s) {
    state = s;
    // The state is stored before this return, since OnClickOK and ClosePopup depend on it for all
    // states.
    if (state != SystemCheckState::Exit) return;
    if (titleLb) titleLb->SetText(NuvLocalization::Format("ui_lobby", 210));
    if (okLb) okLb->SetText(NuvLocalization::Format("ui_lobby", 20));
    if (cancelLb) cancelLb->SetText(NuvLocalization::Format("ui_lobby", 25));
}

void PopupSystemCheck::OnClickOK() {
    if (state == SystemCheckState::Exit) GameManager::Instance()->ExitGame();
}

void PopupSystemCheck::ClosePopup() {
    if (state == SystemCheckState::Exit) PopupBase::ClosePopup();
}
