// The base screen's layout (BuildController::BuildLayout) and the registration of the base screen's
// templates: the command center with its unloading points, the center buildings, the tin, tungsten and
// helium-3 nodes, twelve slot buttons, the quick-build button and the command-center board.
#include <string>

#include "battle_ui/StoryBoard_Clone.h"
#include "framework/helpers/TakeGold_Effect.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "mining/BuildController.h"
#include "mining/board/BuildingInfoBoard.h"
#include "mining/board/BuildingUpgradeExplainList.h"
#include "mining/building/PopupBuildingConstruction.h"
#include "mining/building/PopupBuildingDemolition.h"
#include "mining/building/PopupBuildingLevelUp.h"
#include "mining/building/PopupBuildingLevelUpResult.h"
#include "mining/building/PopupBuildingOpen.h"
#include "mining/dollar/PopupDollarPurchase.h"
#include "mining/dollar/PopupDollarShop.h"
#include "mining/robots/SpaceResourcesBase.h"
#include "mining/screen/BuildButton.h"
#include "mining/screen/BuildingBase.h"
#include "mining/screen/ConstructionExplainList.h"
#include "mining/screen/MiningTemplates.h"
#include "mining/screen/PlanetRotation.h"
#include "mining/screen/PopupTotalStats.h"

using namespace DLL_Datatables;

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

using Target = eTotorialActionTargetType;
using Action = StoryBoard::eStoryBoardCopyAction;

// SlotButtons places six to a row, so the count is two full rows; a thirteenth button would open a
// third row at y -820, where its lower half runs past the edge of the 1700 high background.
constexpr int kSlotCount = 12;
// Depth of the board's own panel. The robot list's panel is set to this plus one, so raising the
// board here keeps its list above it.
constexpr int kBoardPanelDepth = 2;

// Wraps the builder's label in a Ref so the result can be assigned straight to a component field.
// A caller that leaves out the size passes 0 on to the builder.
Ref<ui::Label> L(const TemplateBuilder& b, GameObject* parent, const char* name, int w, int h, int depth,
                 Vector3 pos, int size = 0) {
    return Ref<ui::Label>(b.Label(parent, name, w, h, depth, pos, size));
}

// The lock picture takes the size of its owner and sits at depth 6, over owners drawn at depth 3
// or 4. It starts hidden; the caller has to store the returned object in its lockObj field, since
// nothing here keeps it.
GameObject* Lock(const TemplateBuilder& b, GameObject* parent, int w, int h) {
    GameObject* lock = b.Sprite(parent, "lockObj", "building_lock", w, h, 6)->gameObject();
    lock->SetActive(false);
    return lock;
}

// Builds one ore node and appends it to the list of its ore. The sprite name comes from the enum
// name of the ore, so each ore passed in needs a "mine_" sprite of that exact name. The sign of
// pos.x decides from which side robots approach; a node at x 0 counts as a right-hand one.
void Node(const TemplateBuilder& b, GameObject* parent, const char* name, eItemType ore, Vector3 pos,
          std::vector<Ref<SpaceResourcesBase>>& list) {
    GameObject* obj = b.Child(parent, name, pos);
    b.Sprite(obj, "img", std::string("mine_") + engine::EnumName(ore), 180, 140, 2);
    auto* node = obj->AddComponent<SpaceResourcesBase>();
    node->resourceType = ore;
    // The way in runs from the command center's side to the spot below the node.
    const float side = pos.x < 0 ? 1.0f : -1.0f;
    // The farther waypoint goes in first, so the list reads as a walk towards the node. For tin_0
    // at x -380 the side is 1 and the offsets are 240, then 120, which puts the points at x -140
    // and -260 before the end point at -380. A node on the right mirrors this with -240 and -120.
    for (int k = 0; k < 2; ++k) {
        GameObject* wp =
            b.Child(obj, "collectPos", Vector3(side * 120.0f * static_cast<float>(2 - k), -90.0f, 0));
        node->collectPosList.emplace_back(wp->transform());
    }
    // The end point is stored twice on purpose of use: as the last entry of the path and in its
    // own field. Both refer to the same transform, so moving it moves both.
    GameObject* end = b.Child(obj, "collectEndPos", Vector3(0, -90.0f, 0));
    node->collectPosList.emplace_back(end->transform());
    node->collectEndPos = Ref<engine::Transform>(end->transform());
    node->resourcesPos = Ref<engine::Transform>(b.Child(obj, "resourcesPos")->transform());
    // Runs after the ore type and the points are set. A new field that Init is to see has to be
    // filled above this line.
    node->Init();
    list.emplace_back(node);
}

// The number in which is handed to OnClickBuilding on a tap and has to equal the building's
// position in subBuildings. The function does not append the building itself; the loop in
// BuildLayout does both with the same index.
BuildingBase* CenterBuilding(const TemplateBuilder& b, BuildController* c, GameObject* parent,
                             const char* name, eBuildingType type, Vector3 pos, int32_t which) {
    ui::Button* btn =
        b.Button(parent, name, 200, 170, 3, pos, std::string("center_") + engine::EnumName(type));
    auto* building = btn->gameObject()->AddComponent<BuildingBase>();
    building->eBType = type;
    building->lockObj = Ref<GameObject>(Lock(b, btn->gameObject(), 200, 170));
    btn->onClick.Add(ui::Handler(c, &BuildController::OnClickBuilding, which));
    // The shake of a locked building's tap.
    auto* shake = btn->gameObject()->AddComponent<ui::TweenScale>();
    // The tween ends at full scale, so the building is back at its normal size once the shake is
    // over.
    shake->from = Vector3(0.95f, 0.95f, 1.0f);
    shake->to = Vector3::one();
    return building;
}

// Follows the pattern of CenterBuilding, but adds the unloading points, the level label and the
// countdown, and registers the building as a tutorial target. It stores its result in mainBuilding
// instead of returning it.
void CommandCenter(const TemplateBuilder& b, BuildController* c, GameObject* parent) {
    ui::Button* btn =
        b.Button(parent, "mainBuilding", 300, 260, 3, Vector3(0, 80.0f, 0), "center_BT_CommandCenter");
    GameObject* obj = btn->gameObject();
    auto* main = obj->AddComponent<BuildingBase>();
    main->eBType = eBuildingType::BT_CommandCenter;
    main->lockObj = Ref<GameObject>(Lock(b, obj, 300, 260));
    // Offsets from the building, two below it and two at its sides, in mirrored pairs.
    // GetHomeTransform picks among these, so robots coming from different nodes can unload at
    // different sides. The children share the name "pos" and are told apart by their place in
    // posList.
    const Vector3 points[] = {
        {-150.0f, -150.0f, 0}, {150.0f, -150.0f, 0}, {-170.0f, 60.0f, 0}, {170.0f, 60.0f, 0}};
    for (const Vector3& p : points) main->posList.emplace_back(b.Child(obj, "pos", p)->transform());
    main->curLv = L(b, obj, "curLv", 200, 44, 5, Vector3(0, -110.0f, 0), 28);
    GameObject* time = b.Sprite(obj, "timeObj", "time_bg", 260, 50, 5, Vector3(0, 150.0f, 0))->gameObject();
    main->upgradeTime = L(b, time, "upgradeTime", 240, 40, 6, {}, 28);
    // The countdown starts hidden. Its label is a child of this object, so switching timeObj shows
    // or hides background and text together.
    time->SetActive(false);
    main->timeObj = Ref<GameObject>(time);
    // The command center is not part of subBuildings, so it passes -1, which can't collide with a
    // position in that list.
    btn->onClick.Add(ui::Handler(c, &BuildController::OnClickBuilding, -1));
    StoryBoard_Clone::Add(obj, Target::TATT_SpaceMining_CommandCenter, Action::UIButton);
    c->mainBuilding = Ref<BuildingBase>(main);
}

// Creates the slot buttons under one group object, so the whole set can be hidden through
// buildingBtnObj. The loop index ties things together: it gives the place on the screen, the
// number sent on a tap and the position in buildingBtns.
void SlotButtons(const TemplateBuilder& b, BuildController* c, GameObject* parent) {
    GameObject* group = b.Child(parent, "buildingBtnObj");
    c->buildingBtnObj = Ref<GameObject>(group);
    for (int k = 0; k < kSlotCount; ++k) {
        // Column is k % 6 and row is k / 6, an integer division that has to happen before the cast
        // to float. Slot 7 is column 1, row 1: x -450 + 180 = -270, y -480 - 170 = -650. The six
        // columns run from -450 to 450, centred on the screen.
        const Vector3 pos(-450.0f + 180.0f * static_cast<float>(k % 6),
                          -480.0f - 170.0f * static_cast<float>(k / 6), 0);
        ui::Button* btn = b.Button(group, "BuildButton", 160, 150, 3, pos, "board_slot_01");
        GameObject* obj = btn->gameObject();
        auto* slot = obj->AddComponent<BuildButton>();
        slot->btn = Ref<ui::Button>(btn);
        slot->img = Ref<ui::Sprite>(b.Sprite(obj, "img", "", 130, 110, 4, Vector3(0, 10.0f, 0)));
        slot->lvLb = L(b, obj, "lvLb", 140, 36, 5, Vector3(0, -55.0f, 0), 24);
        GameObject* empty = b.Sprite(obj, "emptyObj", "board_slot_plus", 60, 60, 4)->gameObject();
        slot->emptyObj = Ref<GameObject>(empty);
        // Called once the button, picture, level label and plus sign are assigned; a part added
        // later in the loop would still be unset while InitObject runs.
        slot->InitObject();
        btn->onClick.Add(ui::Handler(c, &BuildController::OnClickBuildingInfo, static_cast<int32_t>(k)));
        // The center tutorials build in the first slot.
        if (k == 0) StoryBoard_Clone::Add(obj, Target::TATT_SpaceMining_Construct, Action::UIButton);
        // Appended in loop order, so buildingBtns[k] is the button whose tap sends k. Skipping or
        // reordering an entry would make taps open the wrong slot.
        c->buildingBtns.emplace_back(slot);
    }
}

// Builds the shortcut button with its picture and time label, and leaves it hidden. The picture
// and the label are children of the button, so activating quickBuildObj brings up all three.
void QuickBuild(const TemplateBuilder& b, BuildController* c, GameObject* parent) {
    ui::Button* btn =
        b.Button(parent, "quickBuildObj", 180, 180, 4, Vector3(-420.0f, 620.0f, 0), "quick_build");
    c->quickBuildImg =
        Ref<ui::Sprite>(b.Sprite(btn->gameObject(), "quickBuildImg", "", 120, 100, 5, Vector3(0, 15.0f, 0)));
    c->quickTimeLb = L(b, btn->gameObject(), "quickTimeLb", 180, 36, 6, Vector3(0, -65.0f, 0), 24);
    btn->onClick.Add(ui::Handler(c, &BuildController::OnClickQuickBuild));
    btn->gameObject()->SetActive(false);
    c->quickBuildObj = Ref<GameObject>(btn->gameObject());
}

// One bottom group of the upgrade tab.
GameObject* Group(const TemplateBuilder& b, GameObject* page, const char* name, BuildingInfoBoard* board) {
    GameObject* g = b.Child(page, name, Vector3(0, -420.0f, 0));
    g->SetActive(false);
    // The position in bottomBtns follows the order of the calls in UpgradeTab: 0 for upgradeGroup,
    // 1 for accGroup, 2 for maxGroup. A new group belongs after these, or the existing positions
    // shift.
    board->bottomBtns.emplace_back(g);
    return g;
}

// Fills the board's fields for the first tab: level line, next unlock, value rows and the three
// bottom groups. The groups lie at the same spot and start hidden, so two of them shown together
// would overlap.
void UpgradeTab(const TemplateBuilder& b, BuildingInfoBoard* board, GameObject* page) {
    board->curLv = L(b, page, "curLv", 200, 50, 5, Vector3(-150.0f, 380.0f, 0), 34);
    board->arrow = Ref<GameObject>(
        b.Sprite(page, "arrow", "arrow_right", 36, 30, 5, Vector3(0, 380.0f, 0))->gameObject());
    board->nextLv = L(b, page, "nextLv", 200, 50, 5, Vector3(150.0f, 380.0f, 0), 34);
    // Picture and name of the next unlock hang under one object, which lets the board hide the
    // line as a whole through nextOpenObj.
    GameObject* open = b.Child(page, "nextOpenObj", Vector3(0, 280.0f, 0));
    board->nextOpenImg =
        Ref<ui::Sprite>(b.Sprite(open, "nextOpenImg", "", 90, 80, 5, Vector3(-300.0f, 0, 0)));
    board->nextOpenName = L(b, open, "nextOpenName", 600, 44, 5, Vector3(60.0f, 0, 0), 28);
    open->SetActive(false);
    board->nextOpenObj = Ref<GameObject>(open);
    // Three rows at y 160, 80 and 0, hidden until there is something to show. upgradeExplains has
    // exactly these three entries, so code that fills it can't show a fourth value without another
    // row here.
    for (int i = 0; i < 3; ++i) {
        GameObject* rowObj = b.Child(page, "BuildingUpgradeExplainList",
                                     Vector3(0, 160.0f - 80.0f * static_cast<float>(i), 0));
        auto* row = rowObj->AddComponent<BuildingUpgradeExplainList>();
        row->etName = L(b, rowObj, "etName", 360, 50, 5, Vector3(-240.0f, 0, 0), 28);
        row->curValue = L(b, rowObj, "curValue", 160, 50, 5, Vector3(40.0f, 0, 0), 28);
        row->arrowObj = Ref<GameObject>(
            b.Sprite(rowObj, "arrowObj", "arrow_right", 36, 30, 5, Vector3(150.0f, 0, 0))->gameObject());
        row->nextValue = L(b, rowObj, "nextValue", 160, 50, 5, Vector3(260.0f, 0, 0), 28);
        rowObj->SetActive(false);
        board->upgradeExplains.emplace_back(row);
    }
    ui::Button* stats =
        b.Button(page, "totalStatsBtn", 200, 80, 5, Vector3(330.0f, -120.0f, 0), "popup_button_02");
    stats->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickTotalStats));

    GameObject* upgrade = Group(b, page, "upgradeGroup", board);
    board->upgradeTime = L(b, upgrade, "upgradeTime", 300, 44, 5, Vector3(-200.0f, 100.0f, 0), 28);
    ui::Button* up = b.Button(upgrade, "upgradeBtn", 380, 120, 5, Vector3(0, 0, 0), "popup_button_04");
    up->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickUpgrade));
    StoryBoard_Clone::Add(up->gameObject(), Target::TATT_SpaceMining_CommandUpgrade, Action::None);
    board->costValue = Ref<ui::Label>(b.Label(up->gameObject(), "costValue", 340, 50, 6, {}, 30));
    // The mark is a child of the group and not of the button: it disappears with the group, but
    // has its own switch through needDollarObj.
    GameObject* need =
        b.Sprite(upgrade, "needDollarObj", "need_mark", 40, 40, 7, Vector3(200.0f, 50.0f, 0))->gameObject();
    need->SetActive(false);
    board->needDollarObj = Ref<GameObject>(need);

    // Two ways to shorten a running construction, side by side: the plain button on the left and
    // the ad button, with its counter label, on the right.
    GameObject* acc = Group(b, page, "accGroup", board);
    ui::Button* accBtn =
        b.Button(acc, "reduceTimeBtn", 300, 120, 5, Vector3(-170.0f, 0, 0), "popup_button_04");
    accBtn->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickReduceTime));
    ui::Button* adBtn =
        b.Button(acc, "adReduceTimeBtn", 300, 120, 5, Vector3(170.0f, 0, 0), "popup_button_ad");
    adBtn->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickADReduceTime));
    board->adCnt =
        Ref<ui::Label>(b.Label(adBtn->gameObject(), "adCnt", 200, 40, 6, Vector3(0, -30.0f, 0), 26));

    GameObject* max = Group(b, page, "maxGroup", board);
    board->maxLb = L(b, max, "maxLb", 800, 60, 5, {}, 32);
}

// Builds the robot list and the buttons below it. The grid starts without icons; it is handed to
// the board through robotIconGrid together with the scroll view around it.
void RobotTab(const TemplateBuilder& b, BuildingInfoBoard* board, GameObject* page) {
    GameObject* list = b.Child(page, "robotScroll", Vector3(0, 120.0f, 0));
    // The list needs a panel of its own because it clips: icons scrolled out of the 900 by 640
    // window are cut off, while the tab's buttons, which hang under the page, are not. Its depth
    // is one above the board's, so the icons are drawn over the board.
    auto* panel = list->AddComponent<ui::Panel>();
    panel->depth = kBoardPanelDepth + 1;
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(900.0f, 640.0f);
    auto* view = list->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Vertical;
    board->robotScroll = Ref<ui::ScrollView>(view);
    GameObject* gridObj = b.Child(list, "robotIconGrid", Vector3(-360.0f, 260.0f, 0));
    auto* grid = gridObj->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Horizontal;
    // Five cells of 180 fill the 900 wide clip window exactly. With the grid at x -360 the cell
    // centres run -360, -180, 0, 180, 360 and the outer edges meet -450 and 450, so a change to
    // one of these numbers calls for a change to the others.
    grid->maxPerLine = 5;
    grid->cellWidth = 180.0f;
    grid->cellHeight = 180.0f;
    board->robotIconGrid = Ref<ui::Grid>(grid);
    ui::Button* draw = b.Button(page, "robotDrawBtn", 360, 120, 5, Vector3(0, -360.0f, 0), "popup_button_04");
    draw->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickRobotDraw));
    StoryBoard_Clone::Add(draw->gameObject(), Target::TATT_SpaceMining_DrawRobot, Action::UIButton);
    board->robotCostValue = Ref<ui::Label>(b.Label(draw->gameObject(), "robotCostValue", 320, 50, 6, {}, 30));
    GameObject* need =
        b.Sprite(page, "needDollarObj_Robot", "need_mark", 40, 40, 7, Vector3(180.0f, -310.0f, 0))
            ->gameObject();
    need->SetActive(false);
    board->needDollarObj_Robot = Ref<GameObject>(need);
    ui::Button* merge =
        b.Button(page, "mergeBtn", 220, 100, 5, Vector3(-340.0f, -360.0f, 0), "popup_button_02");
    merge->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickMerge));
    ui::Button* chance =
        b.Button(page, "drawChanceBtn", 220, 100, 5, Vector3(340.0f, -360.0f, 0), "popup_button_02");
    chance->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickDrawChance));
}

// Lays out one selectable button per ore and, below them, the amounts, the slider and the exchange
// button. The place in ores sets the horizontal position: x -300 for tin, 0 for tungsten, 300 for
// helium-3.
void ExchangeTab(const TemplateBuilder& b, BuildingInfoBoard* board, GameObject* page) {
    const CollectType ores[] = {CollectType::Tin, CollectType::Tungsten, CollectType::Helium_3};
    for (int i = 0; i < 3; ++i) {
        ui::Button* btn =
            b.Button(page, std::string("exchangeList_") + engine::EnumName(ores[i]), 260, 200, 5,
                     Vector3(-300.0f + 300.0f * static_cast<float>(i), 300.0f, 0), "exchange_slot");
        // The entry is collected in a local and copied into exchangeList at the end of the pass,
        // so its fields have to be set before push_back; a later change to the local would not
        // reach the list.
        ExchangeList entry;
        entry.exchangeType = ores[i];
        entry.btn = Ref<ui::Button>(btn);
        entry.value =
            Ref<ui::Label>(b.Label(btn->gameObject(), "value", 220, 44, 6, Vector3(0, -60.0f, 0), 28));
        GameObject* mark =
            b.Sprite(btn->gameObject(), "selectObj", "select_frame", 260, 200, 7)->gameObject();
        mark->SetActive(false);
        entry.selectObj = Ref<GameObject>(mark);
        // The tap carries the ore type and not the index, so it stays right if the order of ores
        // changes.
        btn->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickExchangeType, ores[i]));
        board->exchangeList.push_back(entry);
    }
    board->exchangeValue = L(b, page, "exchangeValue", 300, 50, 5, Vector3(-250.0f, 80.0f, 0), 32);
    board->selectChangeItem =
        Ref<ui::Sprite>(b.Sprite(page, "selectChangeItem", "", 80, 80, 5, Vector3(150.0f, 80.0f, 0)));
    board->changeItemValue = L(b, page, "changeItemValue", 240, 50, 5, Vector3(300.0f, 80.0f, 0), 32);
    // The background gets the touch collider and the slider component, while the fill is its child
    // of the same size, 760 by 40. A full slider therefore covers the background exactly; resize
    // both together.
    ui::Sprite* back = b.Sprite(page, "exchangeSlider", "slider_bg", 760, 40, 5, Vector3(0, -60.0f, 0));
    back->gameObject()->AddComponent<ui::TouchCollider>();
    ui::Sprite* fill = b.Sprite(back->gameObject(), "fill", "slider_fill", 760, 40, 6);
    auto* slider = back->gameObject()->AddComponent<ui::Slider>();
    slider->foregroundWidget = Ref<ui::Widget>(fill);
    slider->backgroundWidget = Ref<ui::Widget>(back);
    board->exchangeSlider = Ref<ui::Slider>(slider);
    ui::Button* go = b.Button(page, "exchangeBtn", 360, 120, 5, Vector3(0, -260.0f, 0), "popup_button_04");
    b.Localize(b.Label(go->gameObject(), "label", 320, 50, 6, {}, 34), "ui_lobby", 433);
    go->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickExchange));
}

// Assembles the board from its frame, tabs and pages, then hides it and stores it in buildingInfo.
// The component is added before the tabs are built because their handlers and lists need the
// pointer.
void Board(const TemplateBuilder& b, BuildController* c, GameObject* parent) {
    GameObject* obj =
        b.Sprite(parent, "BuildingInfoBoard", "popup_board", 1000, 1360, 0, Vector3(0, -40.0f, 0))
            ->gameObject();
    // The board takes the touches between its controls, above the screen below it.
    obj->AddComponent<ui::TouchCollider>();
    obj->AddComponent<ui::Panel>()->depth = kBoardPanelDepth;
    auto* board = obj->AddComponent<BuildingInfoBoard>();
    auto* zoom = obj->AddComponent<ui::TweenScale>();
    // A short opening zoom that ends at full scale, so the layout positions below hold once it has
    // finished.
    zoom->from = Vector3(0.9f, 0.9f, 1.0f);
    zoom->to = Vector3::one();
    zoom->duration = 0.15f;
    board->zoomTween = Ref<ui::TweenScale>(zoom);
    board->buildingName = L(b, obj, "buildingName", 600, 60, 3, Vector3(0, 610.0f, 0), 40);
    ui::Button* close = b.Button(obj, "closeBtn", 100, 100, 4, Vector3(440.0f, 620.0f, 0), "popup_close");
    close->onClick.Add(ui::Handler(board, &BuildingInfoBoard::CloseBoard));

    // tabNames, tabKeys and the pages made in the loop are matched by index: 0 upgrade, 1 robot, 2
    // exchange. A new tab needs an entry in both arrays, a higher loop bound and a function to
    // fill its page.
    const char* tabNames[] = {"Tab_Upgrade", "Tab_Robot", "Tab_Exchange"};
    const int tabKeys[] = {444, 434, 435};
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        ui::Sprite* tab = b.Sprite(obj, tabNames[i], "tab_off", 300, 100, 3,
                                   Vector3(-310.0f + 310.0f * static_cast<float>(i), 500.0f, 0));
        tab->gameObject()->AddComponent<ui::TouchCollider>();
        ui::Sprite* on = b.Sprite(tab->gameObject(), "on", "tab_on", 300, 100, 4);
        b.Localize(b.Label(tab->gameObject(), "label", 280, 50, 5, {}, 30), "ui_lobby", tabKeys[i]);
        auto* toggle = tab->gameObject()->AddComponent<ui::Toggle>();
        // The three tabs share one group number, which makes them exclude each other. Another set
        // of toggles using the same number would switch these off.
        toggle->group = 4104;
        // Must agree with the page activated further down: tab 0 starts on and page 0 starts
        // visible, so board and tabs match before the first change is reported.
        toggle->startsActive = i == 0;
        toggle->activeSprite = Ref<ui::Widget>(on);
        toggle->onChange.Add(ui::Handler(board, &BuildingInfoBoard::OnTabChange));
        board->tabToggles.emplace_back(toggle);
        if (i == 1)
            StoryBoard_Clone::Add(tab->gameObject(), Target::TATT_SpaceMining_Robot_Tab, Action::Toggle);
        // substr(4) cuts the "Tab_" prefix, so "Tab_Robot" gives "RobotPage". A tab name without a
        // prefix of that length would lose part of its own name.
        GameObject* page = b.Child(obj, std::string(tabNames[i]).substr(4) + "Page", Vector3(0, -40.0f, 0));
        page->SetActive(i == 0);
        pages.push_back(page);
        // Appended in the same pass as the toggle, so tabPages[i] is the page of tabToggles[i].
        board->tabPages.emplace_back(page);
    }
    UpgradeTab(b, board, pages[0]);
    RobotTab(b, board, pages[1]);
    ExchangeTab(b, board, pages[2]);

    ui::Button* setting = b.Button(obj, "setting", 140, 140, 4, Vector3(-400.0f, -600.0f, 0), "ore_setting");
    board->setting.btn = Ref<ui::Button>(setting);
    board->setting.lockObj = Ref<GameObject>(Lock(b, setting->gameObject(), 140, 140));
    setting->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickSetting));
    ui::Button* shop = b.Button(obj, "shop", 140, 140, 4, Vector3(400.0f, -600.0f, 0), "dollar_shop");
    board->shop.btn = Ref<ui::Button>(shop);
    board->shop.lockObj = Ref<GameObject>(Lock(b, shop->gameObject(), 140, 140));
    shop->onClick.Add(ui::Handler(board, &BuildingInfoBoard::OnClickShop));
    // Hidden last, after its children exist. The component is still reachable through the
    // reference stored next.
    obj->SetActive(false);
    c->buildingInfo = Ref<BuildingInfoBoard>(board);
}

// Common base of the simple effects: a root that can go back to the object pool, with one 120 by
// 120 sprite. It fetches the shared builder itself because template functions are registered
// without arguments.
GameObject* PooledEffect(const std::string& name, const std::string& sprite) {
    const TemplateBuilder& b = mining_templates::Builder();
    GameObject* root = b.Root(name);
    root->AddComponent<ObjectPoolReturn>();
    b.Sprite(root, "img", sprite, 120, 120, 20);
    return root;
}

// Icon on the left and amount on the right of the root, which rises 50 units in half a second. The
// tween is also listed in effect->tweens, so the effect component can reach it.
GameObject* BuildTakeSpaceResource() {
    const TemplateBuilder& b = mining_templates::Builder();
    GameObject* root = b.Root("TakeSpaceResource_Effect");
    root->AddComponent<ObjectPoolReturn>();
    auto* effect = root->AddComponent<TakeGold_Effect>();
    effect->img = Ref<ui::Sprite>(b.Sprite(root, "img", "Dollar_icon", 40, 40, 20, Vector3(-40.0f, 0, 0)));
    effect->label = Ref<ui::Label>(b.Label(root, "label", 140, 40, 21, Vector3(40.0f, 0, 0), 28));
    auto* rise = root->AddComponent<ui::TweenPosition>();
    rise->from = Vector3::zero();
    rise->to = Vector3(0.0f, 50.0f, 0.0f);
    rise->duration = 0.5f;
    effect->tweens.emplace_back(rise);
    return root;
}

// Extends the plain pooled effect with a movement. Just the duration is fixed here; start and end
// are left unset because they depend on where the pointer is used.
GameObject* BuildTouchObject() {
    GameObject* root = PooledEffect("TouchObject", "touch_pointer");
    auto* drop = root->AddComponent<ui::TweenPosition>();
    drop->duration = 0.4f;
    return root;
}

// The two labels sit side by side without overlap: 560 wide around x -160 reaches to 120, and 240
// wide around 300 starts at 180. Together they stay inside the 900 wide list of the stats popup.
GameObject* BuildStatsRow() {
    const TemplateBuilder& b = mining_templates::Builder();
    GameObject* root = b.Root("ConstructionExplainList");
    auto* row = root->AddComponent<ConstructionExplainList>();
    row->explain = Ref<ui::Label>(b.Label(root, "explain", 560, 50, 5, Vector3(-160.0f, 0, 0), 30));
    row->value = Ref<ui::Label>(b.Label(root, "value", 240, 50, 5, Vector3(300.0f, 0, 0), 30));
    return root;
}

// PopupRoot and VerticalList hand back a second object through a pointer argument: the board that
// carries the title and list, and the scroll view around the grid. Both have to be called before
// those pointers are used.
GameObject* BuildTotalStats() {
    GameObject* board = nullptr;
    auto* popup = mining_templates::PopupRoot<PopupTotalStats>("PopupTotalStats", 960, 1300, &board);
    const TemplateBuilder& b = mining_templates::Builder();
    b.Localize(b.Label(board, "title", 700, 60, 4, Vector3(0, 580.0f, 0), 40), "ui_lobby", 437);
    ui::ScrollView* view = nullptr;
    popup->grid =
        Ref<ui::Grid>(mining_templates::VerticalList(board, Vector3(0, -40.0f, 0), 900, 1100, 80, &view));
    popup->scrollview = Ref<ui::ScrollView>(view);
    return popup->gameObject();
}

}  // namespace

// Builds the screen from back to front and returns the component, whose fields are filled by the
// helpers on the way. The component is created first because nearly every helper stores into it or
// binds a tap to it. InitBuildResources is not called here, so isInit is still false on return.
BuildController* BuildController::BuildLayout(const TemplateBuilder& b, GameObject* root) {
    auto* c = root->AddComponent<BuildController>();
    ui::Sprite* bg = b.Sprite(root, "bg", "mining_bg", 1080, 1700, 0);
    c->bg = Ref<ui::Sprite>(bg);
    GameObject* planet = b.Child(root, "planet", Vector3(0, 700.0f, 0));
    planet->AddComponent<PlanetRotation>();
    // Tin gets two nodes, one on each side, while tungsten and helium-3 get one each. For the
    // latter two GetCollectPossible has no second node to offer.
    Node(b, root, "tin_0", eItemType::IT_Tin, Vector3(-380.0f, 330.0f, 0), c->tins);
    Node(b, root, "tin_1", eItemType::IT_Tin, Vector3(380.0f, 330.0f, 0), c->tins);
    Node(b, root, "tungsten_0", eItemType::IT_Tungsten, Vector3(-380.0f, -200.0f, 0), c->tungstens);
    Node(b, root, "helium_3_0", eItemType::IT_Helium3, Vector3(380.0f, -200.0f, 0), c->helium_3s);
    CommandCenter(b, c, root);
    struct Sub {
        const char* name;
        eBuildingType type;
        Vector3 pos;
    };
    // The order is part of the contract: the index becomes the number sent to OnClickBuilding and
    // the position in subBuildings. robotCenter is 0 and helium3Center is 3; a new center belongs
    // at the end, with the loop bound raised.
    const Sub subs[] = {{"robotCenter", eBuildingType::BT_RobotCenter, {-200.0f, 420.0f, 0}},
                        {"tinCenter", eBuildingType::BT_TinCenter, {200.0f, 420.0f, 0}},
                        {"tungstenCenter", eBuildingType::BT_TungstenCenter, {-200.0f, -260.0f, 0}},
                        {"helium3Center", eBuildingType::BT_Helium3Center, {200.0f, -260.0f, 0}}};
    for (int32_t i = 0; i < 4; ++i)
        c->subBuildings.emplace_back(CenterBuilding(b, c, root, subs[i].name, subs[i].type, subs[i].pos, i));
    c->robotPos = Ref<engine::Transform>(b.Child(root, "robotPos")->transform());
    SlotButtons(b, c, root);
    QuickBuild(b, c, root);
    Board(b, c, root);
    return c;
}

// Registers builder functions under path names, so these have to be in place before something asks
// for one of the paths. The popups bring their own registration; the small effects and the stats
// row are built by the functions above.
void BuildController::RegisterTemplates() {
    PopupBuildingConstruction::RegisterTemplate();
    PopupBuildingLevelUp::RegisterTemplate();
    PopupBuildingDemolition::RegisterTemplate();
    PopupBuildingLevelUpResult::RegisterTemplate();
    PopupBuildingOpen::RegisterTemplate();
    PopupDollarPurchase::RegisterTemplate();
    PopupDollarShop::RegisterTemplate();
    engine::Resources::RegisterTemplate(PopupTotalStats::kTemplatePath, BuildTotalStats);
    engine::Resources::RegisterTemplate("UI/List/ConstructionExplainList", BuildStatsRow);
    engine::Resources::RegisterTemplate("UI/Prefab/TakeSpaceResource_Effect", BuildTakeSpaceResource);
    engine::Resources::RegisterTemplate("UI/Prefab/TouchObject", BuildTouchObject);
    // The lambda copies a pointer to a string literal, which lives as long as the program, so the
    // name is still valid when the template is built later. Each effect uses its own sprite, for
    // example "fx_Effect_Build_start".
    for (const char* name : {"Effect_CommandCenter_Build", "Effect_CommandCenter_Build_complete",
                             "Effect_Build_start", "Effect_Build_complete"})
        engine::Resources::RegisterTemplate(std::string("UI/Prefab/") + name,
                                            [name] { return PooledEffect(name, std::string("fx_") + name); });
    // One template per rarity, from 1 to 5, with the same sprite; just the name differs, such as
    // "UI/Prefab/Icon_Robot_Summon_Effect_3". The string is local to the pass, so the lambda has
    // to capture it by value.
    for (int rarity = 1; rarity <= 5; ++rarity) {
        const std::string name = "Icon_Robot_Summon_Effect_" + std::to_string(rarity);
        engine::Resources::RegisterTemplate("UI/Prefab/" + name,
                                            [name] { return PooledEffect(name, "fx_summon"); });
    }
    // The clip name serves both as the end of the path and as the clip's own name, so
    // "Sound/BuildStart" leads to "BuildStart". These are registered as finished values, not as
    // builder functions.
    for (const char* clip : {"BuildStart", "BuildFinish", "BuildDestroy", "Robot_Draw"})
        engine::Resources::Register(std::string("Sound/") + clip, engine::AudioClip{clip, 0.5f});
}
