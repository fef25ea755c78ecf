// The mission center's templates: the popup with its three tabs, the mission row and the two
// attendance rows. Repeated widgets are siblings of one name (btnObjs, tabToggles, newMarkObjs, icons).
#include "lobby/missions/MissionTemplates.h"

#include <string>

#include "engine/core/Assets.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/missions/AttendanceItemList.h"
#include "lobby/missions/AttendanceItemSmallList.h"
#include "lobby/missions/MissionCenterInfoList.h"
#include "lobby/missions/PopupMissionCenter.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

// All widgets of these templates are made through this one builder, so the layer, the atlas and
// the font size 30 are set in one place. A label that needs another size passes it as its last
// argument, as the popup's title does with 44.
const TemplateBuilder B =
    TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(30);

// The toggle group of the three tabs.
constexpr int kTabGroup = 3900;

// Returns the object it was given, so a mark or effect can be created, hidden and stored in a
// single expression. What passes through here stays out of sight until the owning component turns
// it on.
GameObject* Hidden(GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

// The fill is a child of the background and 6 units smaller each way, so a 480 by 36 bar gets a
// 474 by 30 fill with a rim of 3 on each side. It takes depth + 1 to lie over the background;
// anything written on the bar needs a depth above that.
ui::ProgressBar* Bar(GameObject* parent, int w, int h, int depth, Vector3 pos) {
    ui::Sprite* back = B.Sprite(parent, "progress", "gauge_mission_bg", w, h, depth, pos);
    auto* bar = back->gameObject()->AddComponent<ui::ProgressBar>();
    ui::Sprite* fill = B.Sprite(back->gameObject(), "fill", "gauge_mission", w - 6, h - 6, depth + 1);
    fill->type = ui::SpriteType::Filled;
    bar->foregroundWidget = Ref<ui::Widget>(fill);
    bar->backgroundWidget = Ref<ui::Widget>(back);
    return bar;
}

// A clipped vertical list under the board, its grid's first cell at the top.
ui::Grid* VerticalList(GameObject* board, const std::string& scrollName, const std::string& gridName,
                       ui::ScrollView** view) {
    // The clip window is 1180 high around -500, so it runs from 90 down to -1090 in the list's own
    // space, or from 510 to -670 on the board. A mission row 180 high, centred on the list's
    // origin, reaches up to 90 and so meets the window's top edge. Moving the list moves the
    // window with it, but changing the row height calls for a new clipCenter.
    GameObject* list = B.Child(board, scrollName, Vector3(0, 420.0f, 0));
    auto* panel = list->AddComponent<ui::Panel>();
    panel->depth = 3;
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(940.0f, 1180.0f);
    panel->clipCenter = engine::Vector2(0.0f, -500.0f);
    *view = list->AddComponent<ui::ScrollView>();
    (*view)->movement = ui::ScrollMovement::Vertical;
    // The cells are 190 high for rows of 180, which leaves a gap of 10 between rows. About six
    // rows fit in the window at once.
    auto* grid = B.Child(list, gridName)->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Vertical;
    grid->cellWidth = 920.0f;
    grid->cellHeight = 190.0f;
    grid->pivot = ui::Pivot::Top;
    return grid;
}

// Builds the widgets and stores each one the popup's code needs in a field of the component.
// Positions are in the root's 1080 by 1920 space, counted from the centre of the parent. The three
// pages lie over each other on the board and are all left active here; OnTabChange later keeps
// just one of them.
GameObject* BuildPopup() {
    GameObject* root = B.UiRoot("PopupMissionCenter");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    auto* popup = root->AddComponent<PopupMissionCenter>();
    B.PopupDim(root);
    GameObject* board = B.PopupBoard(root, 1000, 1640);
    ui::Button* close = B.Button(board, "closeBtn", 100, 100, 6, Vector3(440.0f, 760.0f, 0), "popup_close");
    // The handler is bound through the base class, but ClosePopup is virtual, so the button still
    // runs PopupMissionCenter's override and with it the notice to the lobby.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    popup->title = Ref<ui::Label>(B.Label(board, "title", 700, 70, 4, Vector3(0, 760.0f, 0), 44));
    popup->nextTime = Ref<ui::Label>(B.Label(board, "nextTime", 700, 44, 4, Vector3(0, 690.0f, 0), 28));

    GameObject* tabs = B.Child(board, "tabs", Vector3(0, 590.0f, 0));
    // The same keys, in the same order, as kTitleKeys in PopupMissionCenter.cpp, which gives the
    // popup its title. Change both together, or a tab's caption and the title it brings up will
    // differ.
    const int titleKeys[] = {326, 332, 337};
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at -310, 0 and 310; being 300 wide, they stand 10 apart.
        ui::Sprite* tab = B.Sprite(tabs, "tabToggles", "tab_missioncenter_off", 300, 100, 4,
                                   Vector3(-310.0f + 310.0f * static_cast<float>(i), 0, 0));
        tab->gameObject()->AddComponent<ui::TouchCollider>();
        auto* toggle = tab->gameObject()->AddComponent<ui::Toggle>();
        toggle->group = kTabGroup;
        toggle->activeSprite =
            Ref<ui::Widget>(B.Sprite(tab->gameObject(), "on", "tab_missioncenter_on", 300, 100, 5));
        // All three toggles report to one handler, which gets no tab number and finds the chosen
        // tab by asking each toggle for its value.
        toggle->onChange.Add(ui::Handler(popup, &PopupMissionCenter::OnTabChange));
        TemplateBuilder::Localize(B.Label(tab->gameObject(), "Label", 280, 80, 6, {}, 30), "ui_lobby",
                                  titleKeys[i]);
        // The index in tabToggles and newMarkObjs is the tab's MissionCenterTarget value, so both
        // must be filled in this loop's order.
        popup->tabToggles.emplace_back(toggle);
        GameObject* mark = Hidden(
            B.Sprite(tab->gameObject(), "newMarkObjs", "icon_new", 40, 40, 7, Vector3(130.0f, 40.0f, 0))
                ->gameObject());
        popup->newMarkObjs.emplace_back(mark);
    }

    // The attendance page: six small days in a grid, the last day below them.
    GameObject* attendance = B.Child(board, "attendance", Vector3(0, 0, 0));
    // OnTabChange reaches the attendance page as this grid's parent, so the grid has to stay a
    // direct child of it. Cells of 300 by 320 hold days of 280 by 300, three to a line, which puts
    // six days on two lines.
    auto* grid = B.Child(attendance, "grid", Vector3(0, 380.0f, 0))->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Horizontal;
    grid->maxPerLine = 3;
    grid->cellWidth = 300.0f;
    grid->cellHeight = 320.0f;
    grid->pivot = ui::Pivot::Top;
    popup->grid = Ref<ui::Grid>(grid);
    // Being under the attendance object too, the last day is shown and hidden together with the
    // grid.
    popup->lastDayPos =
        Ref<engine::Transform>(B.Child(attendance, "lastDayPos", Vector3(0, -450.0f, 0))->transform());

    ui::ScrollView* dailyView = nullptr;
    popup->dailyGrid = Ref<ui::Grid>(VerticalList(board, "dailyScroll", "dailyGrid", &dailyView));
    popup->dailyScroll = Ref<ui::ScrollView>(dailyView);
    ui::ScrollView* achieveView = nullptr;
    popup->achieveGrid = Ref<ui::Grid>(VerticalList(board, "achieveScroll", "achieveGrid", &achieveView));
    popup->achieveScroll = Ref<ui::ScrollView>(achieveView);
    return root;
}

// The go, take and taken objects share one place at the right end of the row, so no more than one
// of them should be active at a time. Depths run from the board at 4 through the effect at 5 to
// the texts and buttons from 6 up, with the new mark on top at 9.
GameObject* BuildMissionRow() {
    GameObject* root = B.Root(MissionCenterInfoList::kListName);
    auto* row = root->AddComponent<MissionCenterInfoList>();
    B.Sprite(root, "bg", "board_mission_row", 920, 180, 4);
    row->iconPos = Ref<engine::Transform>(B.Child(root, "iconPos", Vector3(-370.0f, 10.0f, 0))->transform());
    row->value = Ref<ui::Label>(B.Label(root, "value", 160, 40, 7, Vector3(-370.0f, -65.0f, 0), 26));
    ui::Label* explain = B.Label(root, "explain", 480, 70, 6, Vector3(-20.0f, 40.0f, 0), 28);
    explain->alignment = ui::TextAlignment::Left;
    row->explain = Ref<ui::Label>(explain);
    row->progress = Ref<ui::ProgressBar>(Bar(root, 480, 36, 6, Vector3(-20.0f, -35.0f, 0)));
    // A child of the bar, at depth 9 to stay above the background at 6 and the fill at 7.
    row->progressVal =
        Ref<ui::Label>(B.Label(row->progress->gameObject(), "progressVal", 460, 36, 9, {}, 24));

    ui::Button* go = B.LabeledButton(root, "btnObjs", 200, 100, 6, Vector3(340.0f, 0, 0), "popup_button_00");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(go), "ui_lobby", 333);
    go->onClick.Add(ui::Handler(row, &MissionCenterInfoList::OnClickNavi));
    ui::Button* take =
        B.LabeledButton(root, "btnObjs", 200, 100, 6, Vector3(340.0f, 0, 0), "popup_button_04");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(take), "ui_lobby", 334);
    take->onClick.Add(ui::Handler(row, &MissionCenterInfoList::OnClickTakeReward));
    GameObject* taken =
        B.Sprite(root, "btnObjs", "mission_taken", 200, 100, 6, Vector3(340.0f, 0, 0))->gameObject();
    // The three objects have the same name, so their position in this list is all that tells them
    // apart: go, take, taken.
    row->btnObjs = {Ref<GameObject>(go->gameObject()), Ref<GameObject>(take->gameObject()),
                    Ref<GameObject>(taken)};
    // A new row has no record yet, so it starts with none of the three showing.
    for (const Ref<GameObject>& obj : row->btnObjs) obj->SetActive(false);
    row->newMark = Ref<GameObject>(
        Hidden(B.Sprite(root, "newMark", "icon_new", 40, 40, 9, Vector3(430.0f, 60.0f, 0))->gameObject()));
    row->possibleEffect = Ref<GameObject>(
        Hidden(B.Sprite(root, "possibleEffect", "effect_mission_possible", 920, 180, 5)->gameObject()));
    return root;
}

// The background itself is the button, so a tap anywhere on the day takes it. The taken cover at
// depth 8 lies over the day, icon amount and effect, while the new mark at 9 stays above the
// cover.
GameObject* BuildSmallDay() {
    GameObject* root = B.Root(AttendanceItemSmallList::kListName);
    auto* row = root->AddComponent<AttendanceItemSmallList>();
    ui::Button* buy = B.Button(root, "buyBtn", 280, 300, 4, {}, "board_missioncenter_grayblue");
    buy->onClick.Add(ui::Handler(row, &AttendanceItemSmallList::OnClickTake));
    row->buyBtn = Ref<ui::Button>(buy);
    row->day = Ref<ui::Label>(B.Label(root, "day", 260, 44, 6, Vector3(0, 115.0f, 0), 30));
    row->iconPos = Ref<engine::Transform>(B.Child(root, "iconPos", Vector3(0, 10.0f, 0))->transform());
    row->value = Ref<ui::Label>(B.Label(root, "value", 260, 40, 7, Vector3(0, -100.0f, 0), 28));
    row->lockObj =
        Ref<GameObject>(Hidden(B.Sprite(root, "lockObj", "attendance_taken", 280, 300, 8)->gameObject()));
    row->newMark = Ref<GameObject>(
        Hidden(B.Sprite(root, "newMark", "icon_new", 40, 40, 9, Vector3(115.0f, 125.0f, 0))->gameObject()));
    row->possibleEffect = Ref<GameObject>(
        Hidden(B.Sprite(root, "possibleEffect", "effect_attendance_possible", 280, 300, 5)->gameObject()));
    return root;
}

// The large counterpart of the small day: again the whole background is the button, but up to
// three rewards stand side by side in a grid, each with its own amount, mark and effect.
GameObject* BuildLastDay() {
    GameObject* root = B.Root(AttendanceItemList::kListName);
    auto* row = root->AddComponent<AttendanceItemList>();
    ui::Button* buy = B.Button(root, "buyBtn", 900, 320, 4, {}, "board_missioncenter_grayblue");
    buy->onClick.Add(ui::Handler(row, &AttendanceItemList::OnClickTake));
    row->buyBtn = Ref<ui::Button>(buy);
    row->day = Ref<ui::Label>(B.Label(root, "day", 400, 50, 6, Vector3(0, 120.0f, 0), 34));
    auto* grid = B.Child(root, "grid", Vector3(0, -10.0f, 0))->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Horizontal;
    grid->cellWidth = 220.0f;
    grid->pivot = ui::Pivot::Center;
    // Unused holders stay inactive and take no cell, so with the centre pivot the shown ones
    // remain in the middle: one at 0, two at -110 and 110, three at -220, 0 and 220.
    grid->hideInactive = true;
    row->grid = Ref<ui::Grid>(grid);
    for (int i = 0; i < 3; ++i) {
        GameObject* holder = B.Child(grid->gameObject(), "icons");
        // Gathers the widgets of one holder, so that a single index into icons reaches everything
        // belonging to one reward.
        AttendanceItemList::AttendanceIcon icon;
        icon.obj = Ref<GameObject>(holder);
        icon.pos = Ref<engine::Transform>(B.Child(holder, "pos")->transform());
        icon.value = Ref<ui::Label>(B.Label(holder, "value", 200, 40, 7, Vector3(0, -110.0f, 0), 28));
        icon.newMark = Ref<GameObject>(Hidden(
            B.Sprite(holder, "newMark", "icon_new", 40, 40, 9, Vector3(80.0f, 80.0f, 0))->gameObject()));
        icon.possibleEffect = Ref<GameObject>(Hidden(
            B.Sprite(holder, "possibleEffect", "effect_attendance_possible", 200, 200, 5)->gameObject()));
        // Whoever fills the day has to activate the holders it uses; the rest must stay inactive
        // for the grid to skip them.
        holder->SetActive(false);
        row->icons.push_back(icon);
    }
    row->lockObj =
        Ref<GameObject>(Hidden(B.Sprite(root, "lockObj", "attendance_taken", 900, 320, 8)->gameObject()));
    return root;
}

}  // namespace

// Defined here and not with the rest of the class because BuildPopup is visible in this file
// alone.
void PopupMissionCenter::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildPopup);
}

// Has to run before the popup or its rows are first made. The popup passes over a row that
// MakeList returns as null without reporting it, so a new row type must be added here as well.
void RegisterMissionTemplates() {
    PopupMissionCenter::RegisterTemplate();
    engine::Resources::RegisterTemplate(MissionCenterInfoList::kTemplatePath, BuildMissionRow);
    engine::Resources::RegisterTemplate(AttendanceItemSmallList::kTemplatePath, BuildSmallDay);
    engine::Resources::RegisterTemplate(AttendanceItemList::kTemplatePath, BuildLastDay);
}
