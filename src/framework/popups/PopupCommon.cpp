/*
 * Sets up the message box: its texts, the buttons that suit its kind, the callbacks and the
 * opening animation. Show makes the box through the popup manager and passes everything to Set,
 * which hides the object, changes it and shows it again. Set also restores the default button
 * texts, hides the extra button and decides on the corner button, so SetOKButtonText,
 * SetCancelButtonText, SetMoreBtn and DisableTopCancelBtn have to be called after it.
 */
#include "framework/popups/PopupCommon.h"

#include "data/localization/NuvLocalization.h"
#include "framework/popups/PopupManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void PopupCommon::InitPopup() {
    std::vector<engine::ui::Tweener*> own;
    if (TweenAni_Alpha) {
        TweenAni_Alpha->SetEnabled(false);
        own.push_back(TweenAni_Alpha.Get());
    }
    if (TweenAni_Scale) {
        TweenAni_Scale->SetEnabled(false);
        own.push_back(TweenAni_Scale.Get());
    }
    // The box's own two tweens are passed as ignored because StartAnimation plays them later; the
    // other tweens, apart from the kept groups, are disabled.
    FindTweenAni(false, own);
    // Needed because FindTweenAni has just raised the block flag.
    StopPopupBlock();
}

void PopupCommon::Set(Type type, const std::string& title, const std::string& main, voidDelegate callback,
                      voidDelegate cancelcallback) {
    // Keep a handle: hiding and showing the box runs handlers that may close and destroy it.
    engine::Ref<PopupCommon> self(this);
    // Hiding a shown box runs OnDisable, which ends any block or held-button repeat left from its
    // previous use.
    gameObject()->SetActive(false);
    CurType = type;
    InitDefaultOKCancelText();

    if (TitleText) TitleText->SetText(title.empty() ? NuvLocalization::Format("ui_lobby", 26) : title);
    if (MainText) MainText->SetText(main);
    OriginalMainStr = main;

    if (MoreBtn) MoreBtn->gameObject()->SetActive(false);
    // The error kinds share the rows of the plain ones. Payment and CostView match neither test,
    // so both rows are hidden while the corner button stays.
    const bool one = type == Type::OneBtn || type == Type::ErrorOneBtn;
    const bool two = type == Type::TwoBtn || type == Type::ErrorTwoBtn;
    SetActive(OneButton, one);
    SetActive(TopCancelBtnObj, !one);
    SetActive(TwoButton, two);

    switch (type) {
        case Type::OneBtn:
            // Closing a one-button box, by its button or the back key, runs the same callback.
            CallBackButtonDelegate = callback;
            CallBackCloseButtonDelegate = callback;
            break;
        case Type::TwoBtn:
        case Type::ErrorOneBtn:
        case Type::ErrorTwoBtn:
            // ErrorOneBtn looks like OneBtn but keeps the two callbacks apart: closing it without
            // OK runs cancelcallback.
            CallBackButtonDelegate = callback;
            CallBackCloseButtonDelegate = cancelcallback;
            break;
        case Type::Payment:
        case Type::CostView:
            // Neither button row shows for these kinds, so there is no OK to press.
            CallBackButtonDelegate = nullptr;
            CallBackCloseButtonDelegate = cancelcallback;
            break;
    }

    if (!self) return;
    gameObject()->SetActive(true);
    if (!self) return;
    // At time scale 0 the opening tweens are neither rewound nor played, and the box appears as it
    // stands.
    if (engine::Time::timeScale() != 0.0f) {
        StartAnimation();
    } else {
        StopPopupBlock();
    }
}

void PopupCommon::InitDefaultOKCancelText() {
    SetOKButtonText(NuvLocalization::Format("ui_lobby", 20));
    SetCancelButtonText(NuvLocalization::Format("ui_lobby", 25));
}

void PopupCommon::SetOKButtonText(const std::string& text) {
    // Labels are written whichever row is shown, so the text does not depend on the kind of box.
    for (const auto& label : OkBtnLabels)
        if (label) label->SetText(text);
}

void PopupCommon::SetCancelButtonText(const std::string& text) {
    for (const auto& label : CancelBtnLabels)
        if (label) label->SetText(text);
}

void PopupCommon::SetMoreBtn(const std::string& label, voidDelegate callback) {
    if (!MoreBtn) return;
    MoreBtn->gameObject()->SetActive(true);
    if (MoreLabel) MoreLabel->SetText(label);
    MoreBtn->onClick.Set(engine::ui::Handler([callback] {
        if (callback) callback();
    }));
}

void PopupCommon::StartAnimation() {
    // The casts give both pointers the common base type that the braced list needs; a tween that
    // is not set is skipped.
    for (engine::ui::Tweener* tween : {static_cast<engine::ui::Tweener*>(TweenAni_Alpha.Get()),
                                       static_cast<engine::ui::Tweener*>(TweenAni_Scale.Get())}) {
        if (!tween) continue;
        // Rewound first, so a box that is set again plays its opening from the start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PopupCommon::DisableTopCancelBtn() {
    SetActive(TopCancelBtnObj, false);
}

void PopupCommon::AddTimeText(TimerType type) {
    Timer = type;
    IsTimer = true;
}

PopupCommon* PopupCommon::Show(Type type, const std::string& title, const std::string& main,
                               voidDelegate callback, voidDelegate cancelcallback, ::PopupState state) {
    auto* box = PopupManager::Instance()->MakePopup<PopupCommon>(ePopupType::Common, false, true, state);
    if (box) box->Set(type, title, main, std::move(callback), std::move(cancelcallback));
    return box;
}
