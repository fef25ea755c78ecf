// The chapter picker's templates: the popup with its horizontal planet list and the chapter row.
#include "engine/core/Assets.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/contents/PopupPickStage.h"
#include "lobby/contents/StageList.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

// Shared by both builders below, so the popup and its rows have the same layer, atlas and default
// font size.
const TemplateBuilder B =
    TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(32);

// Width of one list cell. The row's button is 380 wide, which leaves 40 between neighbours, and
// the 1080 wide view holds about two and a half cells, so a centred chapter has parts of its
// neighbours in sight.
constexpr float kRowCell = 420.0f;

GameObject* BuildPickStage() {
    GameObject* root = B.UiRoot("PopupPickStage");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    auto* popup = root->AddComponent<PopupPickStage>();
    B.PopupDim(root);
    GameObject* board = B.PopupBoard(root, 1080, 1500);
    ui::Button* close = B.Button(board, "closeBtn", 100, 100, 6, Vector3(470.0f, 690.0f, 0), "popup_close");
    // The handler names a PopupBase method, so the pointer is cast to the same class.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));

    GameObject* list = B.Child(board, "scrollview", Vector3(0, 250.0f, 0));
    auto* panel = list->AddComponent<ui::Panel>();
    panel->depth = 3;
    panel->clipping = ui::Clipping::SoftClip;
    // The height of 640 leaves room for the grid's 600 high cells, so a row is not cut at top or
    // bottom.
    panel->clipSize = engine::Vector2(1080.0f, 640.0f);
    auto* view = list->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Horizontal;
    popup->scrollview = Ref<ui::ScrollView>(view);
    GameObject* gridObj = B.Child(list, "grid");
    auto* grid = gridObj->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Horizontal;
    grid->cellWidth = kRowCell;
    grid->cellHeight = 600.0f;
    grid->pivot = ui::Pivot::Left;
    // No layout is asked for here: PopupPickStage::SetStage makes the rows, sets onReposition and
    // then calls Reposition itself.
    grid->repositionNow = false;
    popup->grid = Ref<ui::Grid>(grid);
    // Sits on the grid object because the rows become its children, and those are what it centres
    // on.
    popup->centerOn = Ref<ui::CenterOnChild>(gridObj->AddComponent<ui::CenterOnChild>());

    popup->chapterName =
        Ref<ui::Label>(B.Label(board, "chapterName", 900, 60, 4, Vector3(0, -160.0f, 0), 44));
    ui::Label* explain = B.Label(board, "chapterExplain", 900, 200, 4, Vector3(0, -320.0f, 0), 30);
    // A long explanation is scaled down to stay inside its 900 by 200 box.
    explain->overflowMethod = ui::LabelOverflow::ShrinkContent;
    popup->chapterExplain = Ref<ui::Label>(explain);
    popup->lastWave = Ref<ui::Label>(B.Label(board, "lastWave", 600, 50, 4, Vector3(0, -470.0f, 0), 32));
    ui::Button* ok = B.LabeledButton(board, "okBtn", 420, 130, 4, Vector3(0, -620.0f, 0), "popup_button_04");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(ok), "ui_lobby", 20);
    ok->onClick.Add(ui::Handler(popup, &PopupPickStage::OnClickChapter));
    return root;
}

GameObject* BuildStageRow() {
    GameObject* root = B.Root("StageList");
    auto* row = root->AddComponent<StageList>();
    // The anchor has to stay free of other parts, as StageList::Set clears all its children before
    // it places a planet. The button and the lock are therefore its siblings.
    row->chapterPos = Ref<engine::Transform>(B.Child(root, "chapterPos")->transform());
    ui::Button* btn = B.Button(root, "btn", 380, 520, 8, {}, "stage_select");
    // The button covers most of the row; this hands drags that begin on it to the scroll view, so
    // the list can still be swiped.
    btn->gameObject()->AddComponent<ui::DragScrollView>();
    row->btn = Ref<ui::Button>(btn);
    GameObject* lock =
        B.Sprite(root, "lockObj", "stage_lock", 120, 140, 9, Vector3(0, -180.0f, 0))->gameObject();
    // Hidden until StageList::Set compares the chapter with the last cleared one.
    lock->SetActive(false);
    row->lockObj = Ref<GameObject>(lock);
    return root;
}

}  // namespace

// Registers the builder functions without running them. It has to happen before the popup is made,
// and the row's path ends in the kRowList name that SetStage passes to MakeList.
void PopupPickStage::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildPickStage);
    engine::Resources::RegisterTemplate("UI/List/StageList", BuildStageRow);
}
