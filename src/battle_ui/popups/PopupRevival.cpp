/*
 * Fills, drives and builds the revival offer. RegisterTemplate hands BuildRevival to the engine's
 * resources, and BuildRevival creates the object tree and wires both buttons. Set must run before
 * the popup is useful, because it supplies the texts and both callbacks. From then on OK runs the
 * stored callback, while a finished revival ad arrives through OnSuccessShowAD and closes the
 * popup.
 */
#include "battle_ui/popups/PopupRevival.h"

#include <utility>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Engine.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/PopupTemplates.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace ui = engine::ui;

namespace {
constexpr int kDefaultTitleKey = 26;
}  // namespace

void PopupRevival::Set(std::string title, std::string main, voidDelegate callback,
                       voidDelegate cancelcallback) {
    // The board stays inactive while its texts and callbacks change and is switched on again
    // below. Without a Panel the texts and callbacks are still set.
    engine::GameObject* board = Panel ? Panel->gameObject() : nullptr;
    if (board) board->SetActive(false);
    if (title.empty()) title = NuvLocalization::Format("ui_lobby", kDefaultTitleKey);
    if (TitleText) TitleText->SetText(title);
    OriginalMainStr = std::move(main);
    if (MainText) MainText->SetText(OriginalMainStr);

    okCallback = std::move(callback);
    SetCloseButtonDelegate(std::move(cancelcallback));

    // The battle opens it with time frozen, where the block would never run out.
    if (engine::Time::timeScale() == 0.0f) StopPopupBlock();

    if (board) board->SetActive(true);
    // Each button is switched off, re-anchored and switched on again, so it comes back with
    // anchors already updated and its collider set to fit itself to the widget.
    for (const auto& btn : resizeBtnList) {
        ui::Button* button = btn.Get();
        if (!button) continue;
        engine::GameObject* go = button->gameObject();
        go->SetActive(false);
        if (auto* widget = go->GetComponent<ui::Widget>()) widget->UpdateAnchors();
        if (auto* collider = go->GetComponent<ui::TouchCollider>()) collider->autoFit = true;
        go->SetActive(true);
    }
}

void PopupRevival::OnClickOK() {
    // A copy: the callback may close this popup.
    voidDelegate callback = okCallback;
    if (callback) callback();
}

void PopupRevival::OnSuccessShowAD(DLL_Datatables::eAdsType callState) {
    // Other ad placements may report success while this popup is open; they must not close it.
    if (callState != DLL_Datatables::eAdsType::ADT_Revival) return;
    // The give-up action has to be cleared before closing. In the other order ClosePopup would
    // still find it set, and a player who watched the ad would also give up the battle.
    SetCloseButtonDelegate(nullptr);
    ClosePopup();
}

namespace {

// Defaults shared by the pieces built below; the OK button passes a sprite name of its own.
const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(36).WithButtonSprite("popup_button_02");

engine::GameObject* BuildRevival() {
    namespace pt = popup_templates;
    engine::GameObject* root = B.UiRoot("PopupRevival");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    auto* popup = root->AddComponent<PopupRevival>();
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
    engine::GameObject* board = B.PopupBoard(root, 860, 720);
    auto* panel = board->AddComponent<ui::Panel>();
    panel->depth = 1;
    popup->Panel = engine::Ref<ui::Panel>(panel);
    popup->TitleText =
        engine::Ref<ui::Label>(B.Label(board, "TitleText", 760, 70, 3, {0.0f, 280.0f, 0.0f}, 48));
    ui::Label* main = B.Label(board, "MainText", 760, 300, 3, {0.0f, 40.0f, 0.0f});
    // The main text comes from the caller and can have any length, so it shrinks to stay inside
    // its 760 by 300 area.
    main->overflowMethod = ui::LabelOverflow::ShrinkContent;
    popup->MainText = engine::Ref<ui::Label>(main);

    ui::Button* ok = B.LabeledButton(board, "OKBtn", 360, 120, 3, {0.0f, -240.0f, 0.0f}, "popup_button_01");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(ok), "ui_lobby", 20);
    B.Sprite(ok->gameObject(), "adMark", "Icon_Ads", 48, 48, 6, {-140.0f, 0.0f, 0.0f});
    ok->onClick.Add(ui::Handler(popup, &PopupRevival::OnClickOK));
    popup->OKBtn = engine::Ref<ui::Button>(ok);
    // Puts OK on the list that Set lays out again; the close button is not on it.
    popup->resizeBtnList.emplace_back(ok);

    ui::Button* close = B.Button(board, "CloseBtn", 90, 90, 3, {380.0f, 310.0f, 0.0f}, "popup_close");
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    return root;
}

}  // namespace

void PopupRevival::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildRevival);
}
