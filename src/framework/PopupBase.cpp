/*
 * Links a popup's end to the popup manager: closing it and destroying it both ask the manager to
 * take it off.
 */
#include "framework/PopupBase.h"

#include "framework/PopupManager.h"

void PopupBase::OnDestroy() {
    bPopupBlock = false;
    GameNotification::OnDestroy();
    // The manager can already be gone when a popup is destroyed, so it is looked up and tested
    // before use.
    if (PopupManager* manager = PopupManager::Existing()) manager->RemoveDestroyPopup(this);
}

void PopupBase::SetPopupBase(ePopupType type, bool bAlwaysActive, ::PopupState state) {
    PopupType = type;
    bActive = bAlwaysActive;
    PopupState = state;
}

void PopupBase::CallBackButton() {
    PopupManager::Instance()->RemovePopup(this);
    if (CallBackButtonDelegate) CallBackButtonDelegate();
}

void PopupBase::ClosePopup() {
    PopupManager::Instance()->RemovePopup(this);
    if (CallBackCloseButtonDelegate) CallBackCloseButtonDelegate();
}
