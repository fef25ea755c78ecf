#pragma once
// The base of every popup: the settings the popup manager gives it, the opening block that holds off
// the back key while the opening animation plays, the OK and close actions, and the press-and-hold
// repeat of buttons such as quantity arrows. Popups have a creation set-up of their own, so they
// register with the event hub at their first activation.
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/popups/PopupState.h"
#include "framework/popups/ePopupType.h"
#include "framework/helpers/voidDelegate.h"
#include "ui/Controls.h"
#include "ui/Tween.h"

class PopupBase : public GameNotification {
  public:
    // Tween groups that the opening block leaves as they are (looping decorations).
    static constexpr int kKeepTweenGroupA = 97;
    static constexpr int kKeepTweenGroupB = 98;
    // The block of a popup whose tweens give no length.
    static constexpr float kDefaultBlockTime = 0.5f;

    ePopupType PopupType = ePopupType::None;
    // Stays shown when another popup opens above it.
    bool bActive = false;
    bool bChatFront = false;
    ::PopupState PopupState = ::PopupState::None;
    voidDelegate CallBackButtonDelegate;
    voidDelegate CallBackCloseButtonDelegate;
    // A saved popup is not closed by the manager.
    bool isSavePopup = false;
    std::vector<engine::Ref<engine::ui::Tweener>> TweenAnis;
    float PopupBlockTime = 0.0f;
    // True while the opening block lasts.
    bool bPopupBlock = false;
    engine::RoutineHandle blockRoutine;
    // One running repeat per press trigger.
    std::vector<std::pair<engine::Ref<engine::ui::EventTrigger>, engine::RoutineHandle>> dicLongPress;

    // Runs the creation set-up once, in place of the hub's wake step.
    void Awake() override { InitPopup(); }
    void OnDisable() override;
    void OnDestroy() override;

    // Creation set-up: by default the opening block over the popup's tweens.
    virtual void InitPopup();
    // Closes the popup when it is the top, then runs the OK callback.
    virtual void CallBackButton();
    // Closes the popup when it is the top, then runs the close callback.
    virtual void ClosePopup();

    void SetPopupBase(ePopupType type, bool bAlwaysActive, ::PopupState state);
    void SetPopupState(::PopupState state) { PopupState = state; }
    void SetCallBackButtonDelegate(voidDelegate del) { CallBackButtonDelegate = std::move(del); }
    void SetCloseButtonDelegate(voidDelegate del) { CallBackCloseButtonDelegate = std::move(del); }

    // Collects the tweens, enables or disables them (groups 97 and 98 excepted) and takes the block
    // length from the longest delay plus duration among those not ignored.
    void FindTweenAni(bool isEnable, const std::vector<engine::ui::Tweener*>& ignoreTweens);
    void StartBlock(const std::vector<engine::ui::Tweener*>& ignoreTweens);
    void StartPopupBlock();
    void StopPopupBlock();
    bool IsPopupBlock() const { return bPopupBlock; }
    bool IsIgnorePopupBlock() const { return false; }
    // Depth of the first camera under the popup; 0 without one.
    float GetCamDepth() const;

    // A click runs `del` once; holding runs it again every 0.1 s from 0.2 s on (scaled time).
    void InitLongPressTrigger(engine::ui::EventTrigger* trigger, voidDelegate del);
    void OnRelaseTrigger(engine::ui::EventTrigger* trigger);
    void OnStopTrigger();

    ePopupType pType() const { return PopupType; }
    bool bAlwaysActive() const { return bActive; }
    bool bDepthChatFront() const { return bChatFront; }
    ::PopupState pState() const { return PopupState; }
    float blockTime() const { return PopupBlockTime; }
    bool bSave() const { return isSavePopup; }
    void bSave(bool save) { isSavePopup = save; }

  private:
    engine::Routine PopupBlockRoutine(float blockTime);
    engine::Routine LongPressRoutine(engine::Ref<engine::ui::EventTrigger> trigger, voidDelegate del);
    void OnPressTrigger(engine::ui::EventTrigger* trigger, voidDelegate del);
};
