/*
 * Runs the loop of paid draws behind the reveal popup. InitDrawEquipItemReward fills the buttons
 * from the price table and starts the first reveal. Later draws come from a buy button, from
 * switching the automatic mode on, or from OnRevealEnd while that mode is on, and they share
 * PayDraw. isAutoDraw and the inherited isPlayAni decide which of these may act, and a failed
 * PayDraw clears both.
 */
#include "lobby/popups/PopupDrawReward.h"

#include "battle_ui/StoryBoard_Clone.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/shop/ShopWidgets.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kAutoKey = 116, kRevealingKey = 117, kAutoDrawingKey = 119, kAutoCenterKey = 118;

void ShowLabel(const Ref<ui::Label>& label, bool shown) {
    if (ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

void PopupDrawReward::InitDrawEquipItemReward(const cDraw_Attribute& attr,
                                              const std::vector<cRandomFixReward>& reward) {
    // Kept for PayDraw, which stamps it on the option before buying.
    drawType = attr.DrawType;
    if (const TableManager* tables = TableManager::Instance()) {
        size_t index = 0;
        for (const cDraw_Buy& row : tables->Draw_DataTable.Draw_Buy) {
            if (row.DrawType != attr.DrawType) continue;
            // Rows beyond the available buttons are not shown; the template makes two, so a third
            // row of the kind would be left out.
            if (index >= buyObjs.size()) break;
            buyObjs[index].SetActive(true);
            buyObjs[index].Set(row);
            ++index;
        }
    }
    // Searches from the back so that the automatic button takes the last filled option: with two
    // rows that is buyObjs[1], with one row buyObjs[0].
    for (auto it = buyObjs.rbegin(); it != buyObjs.rend(); ++it)
        if (it->buyData) {
            autoObj.Set(*it->buyData);
            break;
        }
    if (ui::Label* need = autoObj.needValue.Get()) {
        // Text 116 replaces what Set put in the automatic button's needValue label. Its visibility
        // is settled by ApplyAutoLook below.
        need->SetText(NuvLocalization::Format("ui_lobby", kAutoKey));
        need->gameObject()->SetActive(false);
    }
    ApplyAutoLook();
    if (ui::Grid* grid = btnGrid.Get()) grid->Reposition();
    StartReawrdEffect(reward);
}

// The automatic button has two looks: the centre label alone while the mode is on, the name and
// needValue labels while it is off. Call this after each change of isAutoDraw, or the button shows
// the wrong state.
void PopupDrawReward::ApplyAutoLook() {
    ShowLabel(autoCenterLb, isAutoDraw);
    ShowLabel(autoObj.needValue, !isAutoDraw);
    ShowLabel(autoObj.drawName, !isAutoDraw);
}

void PopupDrawReward::OnClickBuy() {
    // Checked before the reveal, so during an automatic reveal the player gets text 119 and not
    // 117.
    if (isAutoDraw) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kAutoDrawingKey));
        return;
    }
    if (isPlayAni) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kRevealingKey));
        return;
    }
    // Both buy buttons share this handler, so the option is found by comparing the button that
    // raised the event. With no sender, or a button without data, nothing is bought.
    const ui::Button* sender = ui::UIEvent::Current<ui::Button>();
    for (const ShopDrawListBase::BuyButton& button : buyObjs)
        if (sender && button.btn.Get() == sender && button.buyData) {
            BuyItem(*button.buyData);
            return;
        }
}

void PopupDrawReward::OnClickAutoDraw() {
    isAutoDraw = !isAutoDraw;
    ApplyAutoLook();
    // Switched on during a reveal, the mode buys nothing here; OnRevealEnd makes the next draw
    // when that reveal finishes. Drawing here as well would pay for a second draw in the middle of
    // the first. Switching off never interrupts a running reveal.
    if (isAutoDraw && !isPlayAni && autoObj.buyData) BuyItem(*autoObj.buyData);
}

void PopupDrawReward::ClosePopup() {
    // The automatic mode has to be switched off, by the player or by a failed draw, before the
    // popup can close.
    if (isAutoDraw) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kAutoDrawingKey));
        return;
    }
    DrawRevealPopup::ClosePopup();
}

std::optional<std::vector<cRandomFixReward>> PopupDrawReward::OnRevealEnd() {
    // With the mode off, or with no option to repeat, the base class decides how the reveal ends.
    if (!isAutoDraw || !autoObj.buyData) return DrawRevealPopup::OnRevealEnd();
    // Returns the items without starting a reveal, unlike BuyItem. An empty optional means the
    // draw failed and the mode has already been switched off.
    return PayDraw(*autoObj.buyData);
}

std::optional<std::vector<cRandomFixReward>> PopupDrawReward::PayDraw(
    const ShopDrawListBase::cDrawCostInfo& info) {
    // Works on a copy because the parameter is const and the draw kind has to be set to this
    // popup's kind.
    ShopDrawListBase::cDrawCostInfo option = info;
    option.DrawType = drawType;
    auto list = ShopDrawListBase::BuyDraw(option);
    if (!list) {
        // Both flags are cleared so that the buy buttons and closing work again after a failed
        // draw.
        isPlayAni = false;
        isAutoDraw = false;
        ApplyAutoLook();
    }
    return list;
}

void PopupDrawReward::BuyItem(const ShopDrawListBase::cDrawCostInfo& info) {
    if (auto list = PayDraw(info)) StartReawrdEffect(*list);
}

// ---- Templates -------------------------------------------------------------------------------------

namespace {

// Builds one button with the parts BuyButton refers to: name on top, currency icon and price
// below. The handler is a parameter because the buy buttons and the automatic button share the
// layout but react differently.
ShopDrawListBase::BuyButton MakeDrawButton(const TemplateBuilder& b, GameObject* parent,
                                           const std::string& name, PopupDrawReward* popup,
                                           void (PopupDrawReward::*handler)()) {
    ShopDrawListBase::BuyButton button;
    ui::Button* btn = b.Button(parent, name, 300, 130, 4, {}, "btn_yellow");
    btn->onClick.Add(ui::Handler(popup, handler));
    button.btn = Ref<ui::Button>(btn);
    button.drawName = Ref<ui::Label>(b.Label(btn->gameObject(), "drawName", 280, 44, 5, {0, 28, 0}, 30));
    button.buyItemType =
        Ref<ui::Sprite>(b.Sprite(btn->gameObject(), "buyItemType", "", 44, 44, 5, {-80, -28, 0}));
    button.needValue = Ref<ui::Label>(b.Label(btn->gameObject(), "needValue", 180, 44, 5, {30, -28, 0}, 30));
    return button;
}

}  // namespace

void PopupDrawReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupDrawReward");
        auto* popup = root->AddComponent<PopupDrawReward>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 1000, 1300);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {455, 605, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupDrawReward::ClosePopup));
        StoryBoard_Clone::Add(close->gameObject(), eTotorialActionTargetType::TATT_Popup_Draw_ResultClose,
                              StoryBoard::eStoryBoardCopyAction::UIButton);
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        GameObject* items = b.Child(board, "itemGrid", {0, 420, 0});
        auto* grid = items->AddComponent<ui::Grid>();
        grid->cellWidth = 180;
        grid->cellHeight = 180;
        // Five cells of 180 make a line of 900, which fits the 1000 wide board.
        grid->maxPerLine = 5;
        grid->pivot = ui::Pivot::Top;
        popup->itemGrid = Ref<ui::Grid>(grid);
        GameObject* buttons = b.Child(board, "btnGrid", {0, -480, 0});
        auto* layout = buttons->AddComponent<ui::Grid>();
        layout->cellWidth = 320;
        layout->cellHeight = 140;
        layout->pivot = ui::Pivot::Center;
        popup->btnGrid = Ref<ui::Grid>(layout);
        for (int k = 0; k < 2; ++k) {
            auto button = MakeDrawButton(b, buttons, "buyObjs", popup, &PopupDrawReward::OnClickBuy);
            // Hidden until InitDrawEquipItemReward finds a table row for it, so a kind with one
            // option shows one button.
            button.SetActive(false);
            popup->buyObjs.push_back(button);
        }
        popup->autoObj = MakeDrawButton(b, buttons, "autoObj", popup, &PopupDrawReward::OnClickAutoDraw);
        // Sits on the automatic button itself and starts hidden, matching isAutoDraw being false
        // at first.
        ui::Label* center = b.Label(popup->autoObj.btn->gameObject(), "autoCenterLb", 280, 50, 6, {}, 32);
        TemplateBuilder::Localize(center, "ui_lobby", kAutoCenterKey);
        center->gameObject()->SetActive(false);
        popup->autoCenterLb = Ref<ui::Label>(center);
        return root;
    });
}
