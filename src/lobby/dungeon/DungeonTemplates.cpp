/*
 * Builds the widget trees of the daily dungeon list, its row and the stage popup in code, and
 * registers each builder function under a template path. A builder adds the component first, then
 * stores references to the child widgets in its fields, so the popup and row code later reaches
 * them without searching by name. Button clicks are bound here too, to handlers on the same
 * component. Texts and sprites that depend on the dungeon are left blank and filled in by the
 * popup or row. RegisterDungeonTemplates has to run before one of these templates is requested.
 */
#include "lobby/dungeon/DungeonTemplates.h"

#include "battle_ui/StoryBoard_Clone.h"
#include "engine/core/Assets.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/LobbyTemplateParts.h"
#include "lobby/dungeon/DailyDungeonInfoList.h"
#include "lobby/dungeon/PopupDailyDungeonJoin.h"
#include "lobby/dungeon/PopupDailyEventInfo.h"
#include "ui/Ui.h"

namespace {

using namespace lobby_templates;
const TemplateBuilder& B = Builder();

// Shared by the row's button, its lock dim and the list's grid, so a change here resizes the row
// and its spacing together.
constexpr float kRowHeight = 300.0f;

// Builds the list popup without rows; PopupDailyEventInfo::InitDailyEvent fills the grid later
// through the references stored here.
GameObject* BuildEventInfo() {
    GameObject* root = PopupRoot("PopupDailyEventInfo");
    auto* popup = root->AddComponent<PopupDailyEventInfo>();
    GameObject* board = DimAndBoard(root, 1000, 1400);
    TemplateBuilder::Localize(B.Label(board, "title", 800, 70, 4, Vector3(0, 630.0f, 0), 44), "ui_lobby",
                              315);
    CloseButton(board, popup, Vector3(440.0f, 640.0f, 0));

    GameObject* list = B.Child(board, "scrollView", Vector3(0, 520.0f, 0));
    auto* panel = list->AddComponent<ui::Panel>();
    panel->depth = 3;
    // Rows scrolled beyond the 960 by 1200 clip area fade out at its edge instead of drawing over
    // the board.
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(960.0f, 1200.0f);
    auto* view = list->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Vertical;
    popup->scrollView = Ref<ui::ScrollView>(view);
    // The grid starts 150 units below the scroll view's origin, half of the 300-unit row height.
    auto* grid = B.Child(list, "grid", Vector3(0, -kRowHeight * 0.5f, 0))->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Vertical;
    grid->cellWidth = 960.0f;
    // Row height plus a gap: 300 + 20 puts the rows 320 units apart.
    grid->cellHeight = kRowHeight + 20.0f;
    // No layout is requested while the grid is empty; InitDailyEvent calls Reposition once its
    // rows exist.
    grid->repositionNow = false;
    popup->grid = Ref<ui::Grid>(grid);
    return root;
}

// Builds one list row. Depth decides what covers what: button 1, banner 2, texts and icons 4, lock
// dim 5, lock text 6, new mark 7. A widget added to the row needs a depth below 5 if the lock is
// to cover it.
GameObject* BuildRow() {
    GameObject* root = B.Root(DailyDungeonInfoList::kListName);
    auto* row = root->AddComponent<DailyDungeonInfoList>();
    ui::Button* btn = B.Button(root, "btn", 940, static_cast<int>(kRowHeight), 1, {}, "list_dungeon");
    // The button covers the whole row and takes its touches, so it needs this component for a drag
    // begun on a row to scroll the list.
    btn->gameObject()->AddComponent<ui::DragScrollView>();
    btn->onClick.Add(ui::Handler(row, &DailyDungeonInfoList::OnClickDungeon));
    row->btn = Ref<ui::Button>(btn);
    // The remaining widgets hang under the button rather than the root, so they move with it.
    GameObject* body = btn->gameObject();
    auto* banner = B.Child(body, "dungeonImg")->AddComponent<ui::Texture>();
    banner->SetDimensions(920, 280);
    banner->depth = 2;
    row->dungeonImg = Ref<ui::Texture>(banner);
    row->dungeonName =
        Ref<ui::Label>(B.Label(body, "dungeonName", 600, 60, 4, Vector3(-120.0f, 100.0f, 0), 40));
    // The sprite name stays empty because the symbol depends on the dungeon; the same goes for
    // costImg below.
    row->takeRewardImg =
        Ref<ui::Sprite>(B.Sprite(body, "takeRewardImg", "", 90, 90, 4, Vector3(380.0f, 90.0f, 0)));
    row->costImg = Ref<ui::Sprite>(B.Sprite(body, "costImg", "", 60, 60, 4, Vector3(200.0f, -90.0f, 0)));

    // The key count and the ad count share one position, so the row must show only one of the two
    // groups at a time.
    GameObject* normal = Hidden(B.Child(body, "normalObj", Vector3(320.0f, -90.0f, 0)));
    row->normalObj = Ref<GameObject>(normal);
    row->normalCostVal = Ref<ui::Label>(B.Label(normal, "normalCostVal", 200, 50, 4));
    GameObject* ad = Hidden(B.Child(body, "adObj", Vector3(320.0f, -90.0f, 0)));
    row->adObj = Ref<GameObject>(ad);
    B.Sprite(ad, "adIcon", "icon_ad", 60, 60, 4, Vector3(-120.0f, 0, 0));
    row->adCostVal = Ref<ui::Label>(B.Label(ad, "adCostVal", 200, 50, 4));
    // The lock text is a child of the lock object, so a single switch shows or hides the dim and
    // its explanation together.
    GameObject* lock = Hidden(B.Child(body, "lockObj"));
    row->lockObj = Ref<GameObject>(lock);
    B.Sprite(lock, "lockDim", "dim_lock", 940, static_cast<int>(kRowHeight), 5);
    row->openExplain = Ref<ui::Label>(B.Label(lock, "openExplain", 800, 60, 6, {}, 36));
    row->newMarkObj = Ref<GameObject>(Hidden(
        B.Sprite(body, "newMarkObj", "icon_new", 50, 50, 7, Vector3(440.0f, 120.0f, 0))->gameObject()));
    return root;
}

// One start button group: key icon and count beside a labelled button.
GameObject* KeyGroup(PopupDailyDungeonJoin* popup, GameObject* board, const std::string& name, Vector3 pos,
                     int labelKey, ui::Label** buttonLabel) {
    // Adds to costImgs and normalCostVals on each call, so the popup can fill the icons and counts
    // of all key groups in one loop.
    GameObject* group = Hidden(B.Child(board, name, pos));
    popup->costImgs.emplace_back(B.Sprite(group, "costImg", "", 60, 60, 4, Vector3(-90.0f, 110.0f, 0)));
    popup->normalCostVals.emplace_back(
        B.Label(group, "normalCostVal", 200, 50, 4, Vector3(40.0f, 110.0f, 0)));
    ui::Button* start = B.LabeledButton(group, "startBtn", 420, 130, 4, {}, "popup_button_04");
    // The enter and sweep buttons share one handler; OnClickDungeonStart decides between them by
    // whether the selected stage is cleared.
    start->onClick.Add(ui::Handler(popup, &PopupDailyDungeonJoin::OnClickDungeonStart));
    ui::Label* label = TemplateBuilder::ButtonLabel(start);
    // A labelKey of 0 leaves the text to the popup, which then needs the label through
    // buttonLabel; a fixed text can pass null there.
    if (labelKey > 0) TemplateBuilder::Localize(label, "ui_lobby", labelKey);
    if (buttonLabel) *buttonLabel = label;
    return group;
}

// Builds the stage popup. The order of the emplace_back calls matters, because
// PopupDailyDungeonJoin picks pictures and arrow locks by index.
GameObject* BuildJoin() {
    GameObject* root = PopupRoot("PopupDailyDungeonJoin");
    auto* popup = root->AddComponent<PopupDailyDungeonJoin>();
    GameObject* board = DimAndBoard(root, 960, 1300);
    // The board's own sprite doubles as the frame, which OnSyncChapter swaps between its cleared
    // and uncleared look.
    popup->frame = Ref<ui::Sprite>(board->GetComponent<ui::Sprite>());
    CloseButton(board, popup, Vector3(420.0f, 590.0f, 0));
    popup->dungeonName = Ref<ui::Label>(B.Label(board, "dungeonName", 800, 70, 4, Vector3(0, 560.0f, 0), 44));
    // Each name serves as both object name and sprite name. The order fixes the indices
    // InitDailyDungeon uses: 0 for diaImg, 1 for goldImg.
    for (const char* name : {"diaImg", "goldImg"})
        popup->dungeonImgList.emplace_back(
            Hidden(B.Sprite(board, name, name, 880, 420, 2, Vector3(0, 280.0f, 0))->gameObject()));

    GameObject* stage = B.Child(board, "stage", Vector3(0, 20.0f, 0));
    // Marks the stage selector as a tutorial target, so a storyboard step can point at it.
    StoryBoard_Clone::Add(stage, DLL_Datatables::eTotorialActionTargetType::TATT_PopupDailyDungeonStage,
                          StoryBoard::eStoryBoardCopyAction::None);
    popup->stageNumber = Ref<ui::Label>(B.Label(stage, "stageNumber", 300, 80, 4, {}, 56));
    ui::Button* left = B.Button(stage, "leftBtn", 110, 110, 4, Vector3(-300.0f, 0, 0), "arrow_left");
    left->onClick.Add(ui::Handler(popup, &PopupDailyDungeonJoin::OnClickLeft));
    ui::Button* right = B.Button(stage, "rightBtn", 110, 110, 4, Vector3(300.0f, 0, 0), "arrow_right");
    right->onClick.Add(ui::Handler(popup, &PopupDailyDungeonJoin::OnClickRight));
    // The locks sit over the arrows without taking their touches.
    popup->moveLockObjs.emplace_back(
        Hidden(B.Sprite(left->gameObject(), "moveLockObj", "arrow_lock", 110, 110, 5)->gameObject()));
    popup->moveLockObjs.emplace_back(
        Hidden(B.Sprite(right->gameObject(), "moveLockObj", "arrow_lock", 110, 110, 5)->gameObject()));

    GameObject* reward = B.Child(board, "clearReward", Vector3(0, -170.0f, 0));
    TemplateBuilder::Localize(B.Label(reward, "title", 600, 50, 4, Vector3(0, 70.0f, 0)), "ui_lobby", 543);
    popup->clearRewardImg =
        Ref<ui::Sprite>(B.Sprite(reward, "clearRewardImg", "", 90, 90, 4, Vector3(-80.0f, 0, 0)));
    popup->clearRewardValue =
        Ref<ui::Label>(B.Label(reward, "clearRewardValue", 240, 60, 4, Vector3(80.0f, 0, 0), 40));

    // KeyGroup writes the enter button's label here; it stays null only if that call does not set
    // it.
    ui::Label* normalLabel = nullptr;
    popup->normalObj =
        Ref<GameObject>(KeyGroup(popup, board, "normalObj", Vector3(0, -450.0f, 0), 0, &normalLabel));
    popup->normalBtnLb = Ref<ui::Label>(normalLabel);
    // The sweep text never changes, so it is localized once with key 348 and no label reference is
    // kept.
    popup->sweepObj =
        Ref<GameObject>(KeyGroup(popup, board, "sweepObj", Vector3(0, -450.0f, 0), 348, nullptr));

    // The enter, sweep and ad groups all sit at y -450, so ShowAdGroup hides the other two before
    // it shows this one.
    GameObject* ad = Hidden(B.Child(board, "adObj", Vector3(0, -450.0f, 0)));
    popup->adObj = Ref<GameObject>(ad);
    B.Sprite(ad, "adIcon", "icon_ad", 60, 60, 4, Vector3(-90.0f, 110.0f, 0));
    popup->adCostVal = Ref<ui::Label>(B.Label(ad, "adCostVal", 200, 50, 4, Vector3(40.0f, 110.0f, 0)));
    ui::Button* adBtn = B.LabeledButton(ad, "adBtn", 420, 130, 4, {}, "popup_button_03");
    adBtn->onClick.Add(ui::Handler(popup, &PopupDailyDungeonJoin::OnClickADStart));
    // Kept because the ad button's text follows the selected stage: key 348 when it is cleared,
    // 302 when it is not.
    popup->adBtnLb = Ref<ui::Label>(TemplateBuilder::ButtonLabel(adBtn));
    return root;
}

}  // namespace

// Registers the row along with the popup, since InitDailyEvent makes the rows. The last part of
// the row's path equals DailyDungeonInfoList::kListName.
void PopupDailyEventInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildEventInfo);
    engine::Resources::RegisterTemplate("UI/List/DailyDungeonInfoList", BuildRow);
}

void PopupDailyDungeonJoin::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildJoin);
}

void RegisterDungeonTemplates() {
    PopupDailyEventInfo::RegisterTemplate();
    PopupDailyDungeonJoin::RegisterTemplate();
}
