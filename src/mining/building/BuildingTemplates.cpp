// The templates of the building popups and the construction list's row.
#include "mining/board/BuildingUpgradeExplainList.h"
#include "mining/building/BuildingConstructionList.h"
#include "mining/building/PopupBuildingConstruction.h"
#include "mining/building/PopupBuildingDemolition.h"
#include "mining/building/PopupBuildingLevelUp.h"
#include "mining/building/PopupBuildingLevelUpResult.h"
#include "mining/building/PopupBuildingOpen.h"
#include "mining/screen/MiningTemplates.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;
using mining_templates::Builder;

// Makes a plain label and wraps it in a Ref, with 5 fixed as the argument after the size. Labels
// on a button go through the builder directly, since they pass one more than their button does,
// such as 7 on a button made with 6.
Ref<ui::Label> L(GameObject* parent, const char* name, int w, int h, Vector3 pos, int size = 0) {
    return Ref<ui::Label>(Builder().Label(parent, name, w, h, 5, pos, size));
}

// Builds the popup with an empty list. Its rows have a template of their own and are created by
// InitConstruction each time a slot is chosen.
GameObject* BuildConstruction() {
    GameObject* board = nullptr;
    auto* popup = mining_templates::PopupRoot<PopupBuildingConstruction>("PopupBuildingConstruction", 1000,
                                                                         1500, &board);
    Builder().Localize(Builder().Label(board, "title", 800, 70, 4, Vector3(0, 680.0f, 0), 44), "ui_lobby",
                       431);
    // VerticalList returns the grid and hands the scroll view back through this pointer, so it may
    // be read only after the call. The popup needs both: the grid to hold the rows, the view to
    // reset the scroll position.
    ui::ScrollView* view = nullptr;
    popup->grid =
        Ref<ui::Grid>(mining_templates::VerticalList(board, Vector3(0, -40.0f, 0), 960, 1280, 260, &view));
    popup->scrollview = Ref<ui::ScrollView>(view);
    return popup->gameObject();
}

// Builds one row of the construction list. The image and the texts are blank until Init fills
// them. The notice and the button overlap on the right, both at x 330, which is why SyncBtn hides
// both before it shows one.
GameObject* BuildConstructionRow() {
    const TemplateBuilder& b = Builder();
    GameObject* root = b.Root("BuildingConstructionList");
    auto* row = root->AddComponent<BuildingConstructionList>();
    b.Sprite(root, "bg", "list_bg", 940, 250, 4);
    row->img = Ref<ui::Sprite>(b.Sprite(root, "img", "", 180, 180, 5, Vector3(-360.0f, 0, 0)));
    row->nameLb = L(root, "nameLb", 420, 50, Vector3(-60.0f, 80.0f, 0), 34);
    row->maxCntLb = L(root, "maxCntLb", 160, 44, Vector3(200.0f, 80.0f, 0), 30);
    row->explain = L(root, "explain", 440, 110, Vector3(-50.0f, -20.0f, 0), 26);
    row->openExplain = L(root, "openExplain", 260, 110, Vector3(330.0f, -20.0f, 0), 26);
    ui::Button* btn = b.Button(root, "buildBtn", 240, 110, 6, Vector3(330.0f, -40.0f, 0), "popup_button_04");
    // Lets a drag that begins on the button scroll the list around it.
    btn->gameObject()->AddComponent<ui::DragScrollView>();
    btn->onClick.Add(ui::Handler(row, &BuildingConstructionList::OnClickStartBuilding));
    row->buildBtn = Ref<ui::Button>(btn);
    // As a child of the button, the price appears and vanishes with it, so SyncBtn never hides it
    // separately.
    row->costValue = Ref<ui::Label>(b.Label(btn->gameObject(), "costValue", 220, 50, 7, {}, 30));
    // This mark hangs on the row and not on the button, so hiding the button does not hide it;
    // SyncBtn has to switch it off itself.
    GameObject* need =
        b.Sprite(root, "needDollarObj", "need_mark", 40, 40, 8, Vector3(440.0f, 0, 0))->gameObject();
    need->SetActive(false);
    row->needDollarObj = Ref<GameObject>(need);
    return root;
}

// Three effect rows under `parent`, the first at `top`.
template <typename P>
void ExplainRows(P* owner, GameObject* parent, float top) {
    // The owner needs an upgradeExplains vector. Rows go down in steps of 80: a top of 60 puts
    // them at 60, -20 and -100. They are appended from top to bottom, the order in which ShowLevel
    // fills them.
    const TemplateBuilder& b = Builder();
    for (int i = 0; i < 3; ++i) {
        GameObject* rowObj =
            b.Child(parent, "BuildingUpgradeExplainList", Vector3(0, top - 80.0f * static_cast<float>(i), 0));
        auto* row = rowObj->AddComponent<BuildingUpgradeExplainList>();
        row->etName = L(rowObj, "etName", 360, 50, Vector3(-240.0f, 0, 0), 28);
        row->curValue = L(rowObj, "curValue", 160, 50, Vector3(40.0f, 0, 0), 28);
        row->arrowObj = Ref<GameObject>(
            b.Sprite(rowObj, "arrowObj", "arrow_right", 36, 30, 5, Vector3(150.0f, 0, 0))->gameObject());
        row->nextValue = L(rowObj, "nextValue", 160, 50, Vector3(260.0f, 0, 0), 28);
        // Hidden until SetExplain has an effect to show, so a building with two effects leaves the
        // third row invisible.
        rowObj->SetActive(false);
        owner->upgradeExplains.emplace_back(row);
    }
}

// Builds the level-up popup: a common upper part and three alternative groups at the bottom.
// ShowUpgradeBottom reads the members set here by name, so renaming one means changing that
// template and the command-center board too.
GameObject* BuildLevelUp() {
    const TemplateBuilder& b = Builder();
    GameObject* board = nullptr;
    auto* popup =
        mining_templates::PopupRoot<PopupBuildingLevelUp>("PopupBuildingLevelUp", 960, 1400, &board);
    popup->buildingName = L(board, "buildingName", 700, 60, Vector3(0, 620.0f, 0), 44);
    popup->buildImg = Ref<ui::Sprite>(b.Sprite(board, "buildImg", "", 260, 260, 4, Vector3(0, 420.0f, 0)));
    popup->curLv = L(board, "curLv", 200, 50, Vector3(-150.0f, 250.0f, 0));
    popup->arrow = Ref<GameObject>(
        b.Sprite(board, "arrow", "arrow_right", 36, 30, 5, Vector3(0, 250.0f, 0))->gameObject());
    popup->nextLv = L(board, "nextLv", 200, 50, Vector3(150.0f, 250.0f, 0));
    popup->explain = L(board, "explain", 840, 100, Vector3(0, 160.0f, 0), 26);
    // Occupies the same spot as explain, so the two texts overlap if both are active.
    popup->progressExplain = L(board, "progressExplain", 840, 50, Vector3(0, 160.0f, 0), 30);
    ExplainRows(popup, board, 60.0f);
    GameObject* bar =
        b.Sprite(board, "progress", "progress_bg", 700, 40, 4, Vector3(0, -200.0f, 0))->gameObject();
    auto* fill = b.Sprite(bar, "fill", "progress_fill", 700, 40, 5);
    auto* pb = bar->AddComponent<ui::ProgressBar>();
    // The bar shows its value through this sprite. The remaining time is a child of the bar and is
    // hidden along with it.
    pb->foregroundWidget = Ref<ui::Widget>(fill);
    popup->progress = Ref<ui::ProgressBar>(pb);
    popup->remainTime = L(bar, "remainTime", 400, 40, {}, 28);

    // The three groups share the position 0, -520, so at most one of them may be active at a time.
    GameObject* upgrade = b.Child(board, "upgradeGroup", Vector3(0, -520.0f, 0));
    popup->upgradeTime = L(upgrade, "upgradeTime", 300, 50, Vector3(-220.0f, 100.0f, 0), 28);
    ui::Button* up = b.Button(upgrade, "upgradeBtn", 360, 120, 5, Vector3(120.0f, 0, 0), "popup_button_04");
    up->onClick.Add(ui::Handler(popup, &PopupBuildingLevelUp::OnClickUpgrade));
    popup->costValue = Ref<ui::Label>(b.Label(up->gameObject(), "costValue", 320, 50, 6, {}, 30));
    GameObject* need =
        b.Sprite(upgrade, "needDollarObj", "need_mark", 40, 40, 8, Vector3(300.0f, 50.0f, 0))->gameObject();
    // ShowUpgradeBottom sets this mark when it shows a next level's cost. Being inside the group,
    // it is hidden with the group in the other states.
    need->SetActive(false);
    popup->needDollarObj = Ref<GameObject>(need);
    // Demolition belongs to the upgrade group as well, so it is not offered while the building bar
    // is up.
    ui::Button* demolish =
        b.Button(upgrade, "demolitionBtn", 200, 120, 5, Vector3(-260.0f, 0, 0), "popup_button_02");
    demolish->onClick.Add(ui::Handler(popup, &PopupBuildingLevelUp::OnClickDemolition));

    GameObject* acc = b.Child(board, "accGroup", Vector3(0, -520.0f, 0));
    ui::Button* accBtn =
        b.Button(acc, "reduceTimeBtn", 300, 120, 5, Vector3(-170.0f, 0, 0), "popup_button_04");
    accBtn->onClick.Add(ui::Handler(popup, &PopupBuildingLevelUp::OnClickReduceTime));
    ui::Button* adBtn =
        b.Button(acc, "adReduceTimeBtn", 300, 120, 5, Vector3(170.0f, 0, 0), "popup_button_ad");
    adBtn->onClick.Add(ui::Handler(popup, &PopupBuildingLevelUp::OnClickADReduceTime));
    popup->adCnt =
        Ref<ui::Label>(b.Label(adBtn->gameObject(), "adCnt", 200, 40, 6, Vector3(0, -30.0f, 0), 26));

    GameObject* max = b.Child(board, "maxGroup", Vector3(0, -520.0f, 0));
    popup->maxLb = L(max, "maxLb", 800, 60, {}, 32);
    // The order gives the indexes ShowUpgradeBottom uses: 0 upgrade, 1 under construction, 2
    // maximum level. Swapping the first two would offer the acceleration buttons to a building
    // that is not being built. All start hidden until a state is chosen.
    for (GameObject* group : {upgrade, acc, max}) {
        group->SetActive(false);
        popup->bottomBtns.emplace_back(group);
    }
    return popup->gameObject();
}

// Only the title has its text set here; the building's image, its name and the reward stay blank
// for the popup to fill.
GameObject* BuildDemolition() {
    const TemplateBuilder& b = Builder();
    GameObject* board = nullptr;
    auto* popup =
        mining_templates::PopupRoot<PopupBuildingDemolition>("PopupBuildingDemolition", 900, 900, &board);
    b.Localize(b.Label(board, "title", 700, 60, 4, Vector3(0, 360.0f, 0), 40), "ui_lobby", 432);
    popup->buildingImg =
        Ref<ui::Sprite>(b.Sprite(board, "buildingImg", "", 240, 240, 4, Vector3(0, 150.0f, 0)));
    popup->buildingName = L(board, "buildingName", 700, 60, Vector3(0, -20.0f, 0), 36);
    b.Sprite(board, "dollarIcon", "Dollar_icon", 60, 60, 4, Vector3(-120.0f, -120.0f, 0));
    popup->rewardLb = L(board, "rewardLb", 300, 60, Vector3(40.0f, -120.0f, 0), 36);
    ui::Button* ok = b.Button(board, "demolitionBtn", 360, 120, 5, Vector3(0, -300.0f, 0), "popup_button_02");
    ok->onClick.Add(ui::Handler(popup, &PopupBuildingDemolition::OnClickDemolition));
    return popup->gameObject();
}

// Common frame of the two announcement popups. P must derive from PopupBase and have openLb and
// buildImg. The board is handed back so that the caller can add parts, and PopupRoot must have
// made a child named Dim, which is looked up below.
template <typename P>
P* AnnouncePopup(const char* name, GameObject** board) {
    const TemplateBuilder& b = Builder();
    auto* popup = mining_templates::PopupRoot<P>(name, 900, 900, board);
    popup->openLb = L(*board, "openLb", 800, 70, Vector3(0, 340.0f, 0), 40);
    popup->buildImg = Ref<ui::Sprite>(b.Sprite(*board, "buildImg", "", 300, 300, 4, Vector3(0, 80.0f, 0)));
    // A tap anywhere closes it, once its lock is over.
    for (GameObject* target : {popup->transform()->Find("Dim")->gameObject(), *board}) {
        // The board lies over part of the dimmed area, so each of the two gets a button of its
        // own.
        auto* tap = target->AddComponent<ui::Button>();
        // The cast gives Handler the same class for the object and the method.
        tap->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    }
    return popup;
}

// The common frame is all this popup has; the board is taken only because AnnouncePopup returns it
// that way.
GameObject* BuildLevelUpResult() {
    GameObject* board = nullptr;
    auto* popup = AnnouncePopup<PopupBuildingLevelUpResult>("PopupBuildingLevelUpResult", &board);
    return popup->gameObject();
}

GameObject* BuildOpen() {
    GameObject* board = nullptr;
    auto* popup = AnnouncePopup<PopupBuildingOpen>("PopupBuildingOpen", &board);
    // Placed clear of the image: that one is centered at 80 and 300 high, so it ends at -70, while
    // this text starts at -160.
    popup->explain = L(board, "explain", 800, 120, Vector3(0, -220.0f, 0), 30);
    return popup->gameObject();
}

}  // namespace

// The row's template is registered together with the popup, since the popup creates the rows.
void PopupBuildingConstruction::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildConstruction);
    engine::Resources::RegisterTemplate("UI/List/BuildingConstructionList", BuildConstructionRow);
}

// The effect rows are built inside this popup's template, so they need no registration of their
// own.
void PopupBuildingLevelUp::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildLevelUp);
}

void PopupBuildingDemolition::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildDemolition);
}

void PopupBuildingLevelUpResult::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildLevelUpResult);
}

void PopupBuildingOpen::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildOpen);
}
