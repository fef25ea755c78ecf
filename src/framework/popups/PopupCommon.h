#pragma once
// The one- and two-button message box every subsystem uses. Its OK buttons close it and then run the
// OK callback; its cancel buttons and corner close button close it and then run the close callback.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/values/Enum.h"
#include "framework/popups/PopupBase.h"
#include "ui/Tween.h"

#define PopupCommonType_LIST(X) \
    X(OneBtn, 0) X(TwoBtn, 1) X(Payment, 2) X(CostView, 3) X(ErrorOneBtn, 4) X(ErrorTwoBtn, 5)
STARHOLD_ENUM(PopupCommonType, PopupCommonType_LIST)
#define PopupCommonRewardType_LIST(X) X(Reward_FC_Gold, 0) X(Reward_FC_Dia, 1)
STARHOLD_ENUM(PopupCommonRewardType, PopupCommonRewardType_LIST)
#define PopupCommonTimerType_LIST(X) X(None, 0) X(Count, 1)
STARHOLD_ENUM(PopupCommonTimerType, PopupCommonTimerType_LIST)

class PopupCommon : public PopupBase {
  public:
    using Type = PopupCommonType;
    using RewardType = PopupCommonRewardType;
    using TimerType = PopupCommonTimerType;

    engine::Ref<engine::ui::Label> TitleText;
    engine::Ref<engine::ui::Label> MainText;
    // The button rows.
    engine::Ref<engine::GameObject> OneButton;
    engine::Ref<engine::GameObject> TwoButton;
    std::vector<engine::Ref<engine::ui::Label>> CancelBtnLabels;
    std::vector<engine::Ref<engine::ui::Label>> OkBtnLabels;
    // The optional extra button.
    engine::Ref<engine::ui::Button> MoreBtn;
    engine::Ref<engine::ui::Label> MoreLabel;
    engine::Ref<engine::ui::TweenAlpha> TweenAni_Alpha;
    engine::Ref<engine::ui::TweenScale> TweenAni_Scale;
    // The close button in the corner.
    engine::Ref<engine::GameObject> TopCancelBtnObj;
    RewardType cost = RewardType::Reward_FC_Gold;
    int64_t value1 = 0;
    Type CurType = Type::OneBtn;
    bool IsTimer = false;
    TimerType Timer = TimerType::None;
    // The message as set.
    std::string OriginalMainStr;

    // Never blocks: its own opening animation starts with Set.
    void InitPopup() override;

    void Set(Type type, const std::string& title, const std::string& main, voidDelegate callback,
             voidDelegate cancelcallback);
    // The default title.
    void Set(Type type, const std::string& main, voidDelegate callback, voidDelegate cancelcallback) {
        Set(type, std::string(), main, std::move(callback), std::move(cancelcallback));
    }

    void InitDefaultOKCancelText();
    void SetOKButtonText(const std::string& text);
    void SetCancelButtonText(const std::string& text);
    // Shows the extra button with the label; pressing it runs the callback.
    void SetMoreBtn(const std::string& label, voidDelegate callback);
    void StartAnimation();
    void DisableTopCancelBtn();
    void AddTimeText(TimerType type);

    // Opens a message box through the popup manager and sets it; none without its template.
    static PopupCommon* Show(Type type, const std::string& title, const std::string& main,
                             voidDelegate callback, voidDelegate cancelcallback,
                             ::PopupState state = ::PopupState::None);
};
