/*
 * Starts the inherited reveal with the items it is given and registers a plain board with an item
 * grid and a close button, with no buttons for drawing again.
 */
#include "lobby/popups/PopupDrawRewardAD.h"

#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

// Opens up the base class reveal to callers; the items fill the grid that the template assigns to
// itemGrid.
void PopupDrawRewardAD::InitReward(const std::vector<DLL_Datatables::cRandomFixReward>& reward) {
    StartReawrdEffect(reward);
}

void PopupDrawRewardAD::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupDrawRewardAD");
        auto* popup = root->AddComponent<PopupDrawRewardAD>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 900, 800);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 320, 110, 3, {0, -300, 0}, "btn_yellow");
        close->onClick.Add(ui::Handler(popup, &PopupDrawRewardAD::ClosePopup));
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(close), "ui_lobby", 120);
        GameObject* items = b.Child(board, "itemGrid", {0, 150, 0});
        auto* grid = items->AddComponent<ui::Grid>();
        grid->cellWidth = 180;
        grid->cellHeight = 180;
        // Four cells of 180 take 720 of the 900 wide board.
        grid->maxPerLine = 4;
        grid->pivot = ui::Pivot::Top;
        popup->itemGrid = Ref<ui::Grid>(grid);
        return root;
    });
}
