#pragma once
// The base of every popup: the settings the popup manager gives it, the opening block that holds off
// the back key, and the OK and close actions. Popups have a creation set-up of their own, so they
// register with the event hub at their first activation.
#include "framework/GameNotification.h"
#include "framework/PopupState.h"
#include "framework/ePopupType.h"
#include "framework/voidDelegate.h"

class PopupBase : public GameNotification {
  public:
    ePopupType PopupType = ePopupType::None;
    // Stays shown when another popup opens above it.
    bool bActive = false;
    bool bChatFront = false;
    ::PopupState PopupState = ::PopupState::None;
    voidDelegate CallBackButtonDelegate;
    voidDelegate CallBackCloseButtonDelegate;
    // A saved popup is not closed by the manager.
    bool isSavePopup = false;
    float PopupBlockTime = 0.0f;
    // True while the opening block lasts.
    bool bPopupBlock = false;

    // Creation set-up, in place of the hub's wake step.
    void Awake() override {}
    void OnDestroy() override;

    void SetPopupBase(ePopupType type, bool bAlwaysActive, ::PopupState state);
    void SetPopupState(::PopupState state) { PopupState = state; }
    void SetCallBackButtonDelegate(voidDelegate del) { CallBackButtonDelegate = std::move(del); }
    void SetCloseButtonDelegate(voidDelegate del) { CallBackCloseButtonDelegate = std::move(del); }

    // Closes the popup when it is the top, then runs the OK callback.
    virtual void CallBackButton();
    // Closes the popup when it is the top, then runs the close callback.
    virtual void ClosePopup();

    bool IsPopupBlock() const { return bPopupBlock; }
    void StopPopupBlock() { bPopupBlock = false; }
    ePopupType pType() const { return PopupType; }
    bool bAlwaysActive() const { return bActive; }
    ::PopupState pState() const { return PopupState; }
};
