/*
 * Builds the consent popup in code and runs it. BuildTerms creates the objects and wires each
 * button to a handler; the ticks themselves live in the TermsAgreeToggle components, which the
 * popup reaches through btnActivates. InitAgree ticks the items and keeps the callback, an item
 * click flips one tick and restyles the start button, and both ways of starting end in Proceed,
 * which closes the popup and runs the callback.
 */
#include "services/PopupNuvTermsAgree.h"

#include <string>
#include <utility>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Assets.h"
#include "engine/platform/Device.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/templates/PopupTemplates.h"
#include "framework/templates/TemplateBuilder.h"

namespace ui = engine::ui;

// The state is written even when the mark is missing, so the consent checks rest on isActive and
// not on what is drawn.
void TermsAgreeToggle::Force(bool active) {
    isActive = active;
    if (engine::GameObject* mark = target.Get()) mark->SetActive(active);
}

// Changes the look only: the button stays clickable, and OnClickStart depends on that to show its
// notice.
void AgreeStartButton::Set(bool isPossible) {
    if (ui::Button* b = btn.Get()) {
        b->SetNormalSprite(isPossible ? "popup_button_03" : "popup_button_00");
        b->defaultColor = GameUtils::GetColor("FFFFFF", (isPossible ? 255.0f : 230.0f) / 255.0f);
        // defaultColor is painted only at the button's next state change, so the sprite gets the
        // colour here to show it at once.
        if (auto* sprite = b->GetComponent<ui::Sprite>()) sprite->color = b->defaultColor;
    }
    if (ui::Label* label = nameLb.Get()) {
        label->color = GameUtils::GetColor(isPossible ? "182145" : "1A1A1A");
        label->effectColor = GameUtils::GetColor(isPossible ? "BBEDFF" : "E3E3E3");
    }
}

void PopupNuvTermsAgree::Start() {
    StopPopupBlock();
}

void PopupNuvTermsAgree::InitAgree(voidDelegate cb) {
    // The ticks are set before CheckStartBtn, which reads them to style the start button.
    for (auto& toggle : btnActivates)
        if (TermsAgreeToggle* t = toggle.Get()) t->Force(true);
    CheckStartBtn();
    callBack = std::move(cb);
    if (ui::Table* table = lbTable.Get()) table->Reposition();
}

// A toggle reference that is gone is skipped and so counts as ticked; one live unticked item among
// the four is enough for false.
void PopupNuvTermsAgree::CheckStartBtn() {
    bool all = true;
    for (auto& toggle : btnActivates)
        if (TermsAgreeToggle* t = toggle.Get(); t && !t->isActive) all = false;
    startBtn.Set(all);
}

void PopupNuvTermsAgree::OnClickActivate(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(btnActivates.size())) return;
    if (TermsAgreeToggle* t = btnActivates[index].Get()) t->Flip();
    CheckStartBtn();
}

void PopupNuvTermsAgree::OnClickStart() {
    // The ticks are checked again because the greyed button still takes clicks. The loop returns
    // at the first unticked item, so a single notice shows however many are missing.
    for (auto& toggle : btnActivates) {
        TermsAgreeToggle* t = toggle.Get();
        if (t && !t->isActive) {
            PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 207));
            return;
        }
    }
    Proceed();
}

void PopupNuvTermsAgree::OnClickAllAgreeStart() {
    Proceed();
}

// Works from a local copy of the callback, since InitAgree may replace the member, or the popup
// may go away, while the callback runs. No member is touched after ClosePopup. An empty callback
// just closes the popup.
void PopupNuvTermsAgree::Proceed() {
    // The callback may restart the flow; it runs after the popup has left the stack.
    voidDelegate cb = callBack;
    ClosePopup();
    if (cb) cb();
}

void PopupNuvTermsAgree::OnClickUserAgreement() {
    // The address is a localized text too, so it can differ by language.
    engine::Device::OpenURL(NuvLocalization::Format("ui_lobby", 167));
}

void PopupNuvTermsAgree::OnClickPrivacyPolicy() {
    engine::Device::OpenURL(NuvLocalization::Format("ui_lobby", 168));
}

namespace {

const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(32).WithButtonSprite("popup_button_02");

// The consent items: the terms of use, the privacy policy, the age check and the night-time push.
constexpr int kConsentTexts[] = {881, 882, 883, 884};

engine::GameObject* BuildTerms() {
    namespace pt = popup_templates;
    engine::GameObject* root = B.UiRoot("PopupNuvTermsAgree");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    auto* popup = root->AddComponent<PopupNuvTermsAgree>();
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
    engine::GameObject* board = B.PopupBoard(root, 900, 1100);
    board->AddComponent<ui::Panel>()->depth = 1;
    TemplateBuilder::Localize(B.Label(board, "TitleText", 800, 70, 3, {0.0f, 470.0f, 0.0f}, 44), "ui_lobby",
                              880);

    engine::GameObject* list = B.Child(board, "lbTable", {0.0f, 300.0f, 0.0f});
    auto* table = list->AddComponent<ui::Table>();
    table->columns = 1;
    table->padding = engine::Vector2(0.0f, 10.0f);
    popup->lbTable = engine::Ref<ui::Table>(table);
    for (int i = 0; i < static_cast<int>(std::size(kConsentTexts)); ++i) {
        // Items get no position of their own here; the table places them when InitAgree calls
        // Reposition.
        engine::GameObject* item = B.Child(list, "Item" + std::to_string(i));
        item->AddComponent<ui::Widget>()->SetDimensions(800, 110);
        ui::Label* text = B.Label(item, "Label", 620, 100, 3, {-60.0f, 0.0f, 0.0f});
        TemplateBuilder::Localize(text, "ui_lobby", kConsentTexts[i]);
        ui::Button* box = B.Button(item, "ActivateBtn", 90, 90, 3, {330.0f, 0.0f, 0.0f}, "popup_check_box");
        // The handler carries i as the index into btnActivates. This holds because each pass
        // appends exactly one toggle, so item 2 lands at index 2; skipping or reordering an append
        // would flip the wrong item.
        box->onClick.Add(ui::Handler(popup, &PopupNuvTermsAgree::OnClickActivate, i));
        ui::Sprite* tick = B.Sprite(box->gameObject(), "Tick", "popup_check", 70, 70, 4);
        auto* toggle = box->gameObject()->AddComponent<TermsAgreeToggle>();
        // State and mark are first brought into step by the Force call in InitAgree.
        toggle->target = engine::Ref<engine::GameObject>(tick->gameObject());
        popup->btnActivates.emplace_back(toggle);
    }

    ui::Button* user = B.LabeledButton(board, "UserAgreementBtn", 380, 90, 3, {-200.0f, -220.0f, 0.0f});
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(user), "ui_lobby", 885);
    user->onClick.Add(ui::Handler(popup, &PopupNuvTermsAgree::OnClickUserAgreement));
    ui::Button* privacy = B.LabeledButton(board, "PrivacyPolicyBtn", 380, 90, 3, {200.0f, -220.0f, 0.0f});
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(privacy), "ui_lobby", 886);
    privacy->onClick.Add(ui::Handler(popup, &PopupNuvTermsAgree::OnClickPrivacyPolicy));

    ui::Button* all =
        B.LabeledButton(board, "AllAgreeBtn", 380, 120, 3, {-200.0f, -420.0f, 0.0f}, "popup_button_01");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(all), "ui_lobby", 887);
    all->onClick.Add(ui::Handler(popup, &PopupNuvTermsAgree::OnClickAllAgreeStart));
    ui::Button* start =
        B.LabeledButton(board, "StartBtn", 380, 120, 3, {200.0f, -420.0f, 0.0f}, "popup_button_03");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(start), "ui_lobby", 888);
    start->onClick.Add(ui::Handler(popup, &PopupNuvTermsAgree::OnClickStart));
    // AgreeStartButton::Set reaches the button and its label through these two references and
    // skips whichever is null.
    popup->startBtn.btn = engine::Ref<ui::Button>(start);
    popup->startBtn.nameLb = engine::Ref<ui::Label>(TemplateBuilder::ButtonLabel(start));
    return root;
}

}  // namespace

void PopupNuvTermsAgree::RegisterTemplate() {
    // Passes the function itself, not a built popup.
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildTerms);
}
