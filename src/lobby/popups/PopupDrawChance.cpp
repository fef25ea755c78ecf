/*
 * Fills a popup with the rarity rates of one draw kind at one level. InitChance sets the kind, the
 * starting level and the highest level, then calls MakeRate, which passes the title, the rate
 * table and a row filter to ShowRates of the base class. The arrow buttons go to the base class
 * handlers, and MakeRate is the override that draws whatever level cacheLv holds. RegisterTemplate
 * supplies both the popup and its list row.
 */
#include "lobby/popups/PopupDrawChance.h"

#include "content/DrawLevel.h"
#include "content/DrawLevelInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/shop/DrawChanceList.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kEquipLvKey = 113, kCostumeLvKey = 145;

}  // namespace

void PopupDrawChance::InitChance(eDrawType dT) {
    drawType = dT;
    GameManager* gm = GameManager::Instance();
    // Level 0 stands in when the save data or its draw levels are not there, so the title and the
    // row filter then both use 0.
    cacheLv = gm->enterLobby && gm->enterLobby->drawLvInfo ? gm->enterLobby->drawLvInfo->GetCurrentLv(dT) : 0;
    maxLv = DrawLevel::HighestLv(dT);
    // Comes last because MakeRate reads drawType and cacheLv set above.
    MakeRate();
}

void PopupDrawChance::MakeRate() {
    // The costume kind has its own title text, 145; the other kinds share 113.
    const int key = drawType == eDrawType::DT_Costume ? kCostumeLvKey : kEquipLvKey;
    const TableManager* tables = TableManager::Instance();
    // Without tables a null row list is passed, while the title is still formatted. The filter
    // reads drawType and cacheLv through this, so it matches the popup's values at the moment it
    // runs.
    ShowRates(
        NuvLocalization::Format("ui_lobby", key, cacheLv),
        tables ? &tables->Draw_DataTable.Draw_GroupRate : nullptr,
        [this](const cDraw_GroupRate& row) { return row.DrawType == drawType && row.DrawLv == cacheLv; },
        &cDraw_GroupRate::RarityImg);
}

void PopupDrawChance::RegisterTemplate() {
    // The list row is registered under a path built from DrawChanceList::kListName, so renaming
    // the list there moves the path and the root name together.
    engine::Resources::RegisterTemplate(std::string("UI/List/") + DrawChanceList::kListName, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.Root(DrawChanceList::kListName);
        root->AddComponent<ui::Widget>()->SetDimensions(700, 80);
        auto* list = root->AddComponent<DrawChanceList>();
        list->rarityImgBG = Ref<ui::Sprite>(b.Sprite(root, "rarityImgBG", "rarity_bg", 700, 76, 3));
        list->rarityImg = Ref<ui::Sprite>(b.Sprite(root, "rarityImg", "", 160, 50, 4, {-220, 0, 0}));
        list->value = Ref<ui::Label>(b.Label(root, "value", 300, 50, 5, {180, 0, 0}));
        return root;
    });
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupDrawChance");
        auto* popup = root->AddComponent<PopupDrawChance>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 800, 900);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {355, 405, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        popup->lv = Ref<ui::Label>(b.Label(board, "lv", 400, 60, 3, {0, 330, 0}, 40));
        ui::Button* left = b.LabeledButton(board, "LeftBtn", 90, 90, 3, {-300, 330, 0}, "btn_arrow");
        TemplateBuilder::ButtonLabel(left)->SetText("<");
        left->onClick.Add(ui::Handler(popup, &DrawChancePopupBase::OnClickLeft));
        ui::Button* right = b.LabeledButton(board, "RightBtn", 90, 90, 3, {300, 330, 0}, "btn_arrow");
        TemplateBuilder::ButtonLabel(right)->SetText(">");
        right->onClick.Add(ui::Handler(popup, &DrawChancePopupBase::OnClickRight));
        GameObject* gridObj = b.Child(board, "grid", {0, 220, 0});
        auto* layout = gridObj->AddComponent<ui::Grid>();
        layout->arrangement = ui::GridArrangement::Vertical;
        layout->cellWidth = 700;
        // Cells of 90 leave a gap of 10 between rows that are 80 high.
        layout->cellHeight = 90;
        layout->pivot = ui::Pivot::Top;
        popup->grid = Ref<ui::Grid>(layout);
        return root;
    });
}
