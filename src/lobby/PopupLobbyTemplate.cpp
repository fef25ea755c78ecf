// The lobby popup's template: the board, the pager with its five pages, the tab bar with its scroll bar
// and the top bar with the currencies and the stamina countdown.
#include <string>

#include "battle_ui/StoryBoard_Clone.h"
#include "engine/core/Engine.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/PopupLobby.h"
#include "lobby/ShopInfo.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/contents/ContentsInfo.h"
#include "lobby/equip/EquipInfo.h"
#include "lobby/main/MainInfo.h"
#include "ui/Ui.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The board, a pager cell, the clip area and both bars take this width, so one page fills exactly
// one screen.
constexpr int kWidth = 1080;
// The pager's visible area, between the top bar and the tab bar.
constexpr int kPagerHeight = 1660;
constexpr float kPagerY = 10.0f;
constexpr float kTabBarY = -890.0f;
// The current tab's width; the other four share the rest.
constexpr int kThumbWidth = 360;
// (1080 - 360) / 4 gives 180 for each narrow tab.
constexpr int kOtherTabWidth = (kWidth - kThumbWidth) / 4;

using Handler = void (PopupLobby::*)();

// One row per tab. The name is used three times: in the holder's object name, in the icon's sprite
// name and as the visible caption. The handler is a member pointer that BuildTab binds to the
// lobby instance.
struct TabSpec {
    const char* name;
    Handler handler;
    // The tutorials' marker on the tab's button; the main page's tab has none.
    DLL_Datatables::eTotorialActionTargetType target;
};

// In page order.
using Target = DLL_Datatables::eTotorialActionTargetType;
// BuildLobby pairs row k with pages[k], so the two arrays must be reordered together; otherwise a
// button would carry the name and handler of another page.
constexpr TabSpec kTabs[] = {
    {"Shop", &PopupLobby::OnMoveShop, Target::TATT_Lobby_Shop_Tab},
    {"Equip", &PopupLobby::OnMoveDeckSetting, Target::TATT_Lobby_Equip_Tab},
    {"Main", &PopupLobby::OnMoveMain, Target::TATT_None},
    {"Ability", &PopupLobby::OnMoveClan, Target::TATT_Lobby_Ability_Tab},
    {"Contents", &PopupLobby::OnMoveETC_Contents, Target::TATT_Lobby_SpaceMining_Tab},
};

// Each tab sits in a holder "Tab_<page>" directly under the board at the bar's height; the holder's
// "Tab" child is the tab the pager moves, in the holder's space.
LobbyScrollObject::LobbyTab BuildTab(const TemplateBuilder& b, PopupLobby* lobby, GameObject* board, int k) {
    LobbyScrollObject::LobbyTab tab;
    // Centres are laid out as if all five tabs were narrow: k = 0 gives -540 + 90 = -450 and k = 4
    // gives 270. The five tabs fill 900 of the 1080, and the 180 left over on the right is what a
    // 360-wide current tab needs beyond its own 180.
    const float x = -kWidth / 2.0f + kOtherTabWidth * (k + 0.5f);
    GameObject* holder = b.Child(board, std::string("Tab_") + kTabs[k].name, Vector3(0.0f, kTabBarY, 0.0f));
    GameObject* root = b.Child(holder, "Tab", Vector3(x, LobbyScrollObject::kTabLowY, 0.0f));
    auto* move = root->AddComponent<ui::TweenPosition>();
    move->duration = 0.2f;
    // Left disabled so that the tab rests at its low position until the tween is switched on.
    move->SetEnabled(false);
    tab.Object = Ref<GameObject>(root);

    ui::Button* button = b.Button(root, "Button", kOtherTabWidth, 130, 5, {}, "Lobby_Tab_Off");
    button->onClick.Add(ui::Handler(lobby, kTabs[k].handler));
    if (kTabs[k].target != Target::TATT_None)
        StoryBoard_Clone::Add(button->gameObject(), kTabs[k].target,
                              StoryBoard::eStoryBoardCopyAction::UIButton);
    // The button grows to 1.1 in the same 0.2 seconds as the position tween, so both motions end
    // together when they start together.
    auto* grow = button->gameObject()->AddComponent<ui::TweenScale>();
    grow->from = Vector3::one();
    grow->to = Vector3(1.1f, 1.1f, 1.0f);
    grow->duration = 0.2f;
    grow->SetEnabled(false);
    // The highlight is a child of the button and therefore scales with it. Depth 6 puts it over
    // the button's own sprite at 5 and under the icon at 7 and the label at 8.
    b.Sprite(button->gameObject(), "Select", "Lobby_Tab_On", kThumbWidth, 130, 6);
    tab.Button = Ref<ui::Button>(button);

    // Icon, label and mark hang on the tab root, not on the button, so they follow the tab's
    // movement but not the button's growth.
    tab.IconObject = Ref<GameObject>(b.Sprite(root, "Icon", std::string("Lobby_Tab_") + kTabs[k].name, 80, 80,
                                              7, Vector3(0.0f, 15.0f, 0.0f))
                                         ->gameObject());
    ui::Label* name = b.Label(root, "Label", 170, 36, 8, Vector3(0.0f, -40.0f, 0.0f), 28);
    name->SetText(kTabs[k].name);
    tab.NameLabel = Ref<ui::Label>(name);
    GameObject* mark =
        b.Sprite(root, "NewMark", "new_mark", 36, 36, 9, Vector3(60.0f, 45.0f, 0.0f))->gameObject();
    // The mark starts hidden and has to be switched on by whoever finds something new.
    mark->SetActive(false);
    tab.NewMark = Ref<GameObject>(mark);
    // The line is a child of the holder, so it does not move with the tab. It stands on the tab's
    // right edge: for k = 0 that is -450 + 90 = -360.
    tab.RightLine =
        Ref<GameObject>(b.Sprite(holder, "RightLine", "Lobby_Tab_Line", 4, 110, 9,
                                 Vector3(x + kOtherTabWidth / 2.0f, LobbyScrollObject::kTabLowY, 0.0f))
                            ->gameObject());
    return tab;
}

// One currency of the top bar: an icon, the amount and, when given, a plus button.
ui::Label* Currency(const TemplateBuilder& b, GameObject* group, const std::string& name, float x) {
    GameObject* slot = b.Child(group, name, Vector3(x, 0.0f, 0.0f));
    b.Sprite(slot, "bg", "top_currency_bg", 230, 64, 3);
    // The name selects both the slot object and its icon, so "gold" needs a sprite called
    // "icon_gold".
    b.Sprite(slot, "icon", "icon_" + name, 56, 56, 4, Vector3(-90.0f, 0.0f, 0.0f));
    return b.Label(slot, "Lb", 160, 44, 5, Vector3(20.0f, 0.0f, 0.0f), 32);
}

// Builds the whole object tree and wires it to the components. The lobby component comes first
// because button handlers are bound to it, and the pager's grid comes before the pages because
// they are created as its children.
GameObject* BuildLobby() {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
    GameObject* root = b.UiRoot("PopupLobby");
    auto* lobby = root->AddComponent<PopupLobby>();

    GameObject* board = b.Child(root, "Board");
    board->AddComponent<ui::Panel>();
    auto* back = board->AddComponent<ui::Sprite>();
    back->spriteName = "Lobby_BG";
    back->SetDimensions(kWidth, 1920);
    // The board takes the touches no page control takes.
    board->AddComponent<ui::TouchCollider>();

    // The pager: a clipped scroll view whose grid holds the pages side by side.
    GameObject* pagerObj = b.Child(board, "Pager", Vector3(0.0f, kPagerY, 0.0f));
    auto* panel = pagerObj->AddComponent<ui::Panel>();
    // The pager is a panel of its own with soft clipping, so the neighbouring pages in the grid
    // are cut off at the edges of the visible area.
    panel->depth = 1;
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(static_cast<float>(kWidth), static_cast<float>(kPagerHeight));
    auto* view = pagerObj->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Horizontal;
    // Swipes start on the board behind the pages (the scroll view itself moves with them).
    GameObject* dragObj = b.Child(board, "DragArea", Vector3(0.0f, kPagerY, 0.0f));
    auto* dragArea = dragObj->AddComponent<ui::Widget>();
    dragArea->SetDimensions(kWidth, kPagerHeight);
    dragArea->depth = 1;
    dragObj->AddComponent<ui::TouchCollider>();
    dragObj->AddComponent<ui::DragScrollView>()->scrollView = Ref<ui::ScrollView>(view);
    GameObject* gridObj = b.Child(pagerObj, "grid");
    auto* grid = gridObj->AddComponent<ui::Grid>();
    // A cell is as wide as the clip area, so moving by one page moves the view by exactly 1080.
    grid->cellWidth = static_cast<float>(kWidth);
    grid->cellHeight = static_cast<float>(kPagerHeight);
    auto* center = gridObj->AddComponent<ui::CenterOnChild>();
    auto* pager = root->AddComponent<LobbyScrollObject>();
    pager->UIGrid = Ref<ui::Grid>(grid);
    pager->ScrollView = Ref<ui::ScrollView>(view);
    pager->CenterOnChild = Ref<ui::CenterOnChild>(center);
    lobby->LobbyScrollObj = Ref<LobbyScrollObject>(pager);

    // Creation order is also the order of the grid's children, and it has to match kTabs.
    GameObject* pages[] = {
        ShopInfo::BuildPage(b, gridObj),     EquipInfo::BuildPage(b, gridObj),
        MainInfo::BuildPage(b, gridObj),     AbilityInfo::BuildPage(b, gridObj),
        ContentsInfo::BuildPage(b, gridObj),
    };

    b.Sprite(board, "TabBar", "Lobby_TabBar", kWidth, 150, 2, Vector3(0.0f, kTabBarY + 20.0f, 0.0f));
    // Tab and page are both set before the push, because the vector stores a copy of info.
    for (int k = 0; k < static_cast<int>(std::size(pages)); ++k) {
        LobbyScrollObject::LobbyUIStateInfo info;
        info.Tab = BuildTab(b, lobby, board, k);
        info.UIObject = Ref<GameObject>(pages[k]);
        lobby->LobbyStateInfos.push_back(info);
    }

    GameObject* barObj = b.Child(board, "ScrollBar", Vector3(0.0f, -955.0f, 0.0f));
    auto* barBack = barObj->AddComponent<ui::Sprite>();
    barBack->spriteName = "Lobby_ScrollBar_BG";
    barBack->SetDimensions(kWidth, 10);
    barBack->depth = 3;
    auto* bar = barObj->AddComponent<ui::ScrollBar>();
    ui::Sprite* thumb = b.Sprite(barObj, "Thumb", "Lobby_ScrollBar_Thumb", kThumbWidth, 10, 4);
    bar->thumb = Ref<engine::Transform>(thumb->transform());
    // 360 / 1080 makes the thumb a third of the bar, as wide as the current tab above it.
    bar->barSize = static_cast<float>(kThumbWidth) / static_cast<float>(kWidth);
    pager->ScrollBar = Ref<ui::ScrollBar>(bar);

    // The top bar: group 0 (base resources) on the contents page, group 1 (stamina) elsewhere, gold and
    // diamonds always.
    GameObject* top = b.Child(board, "Top", Vector3(0.0f, 900.0f, 0.0f));
    auto* topGrid = top->AddComponent<ui::Grid>();
    topGrid->cellWidth = 250.0f;
    topGrid->pivot = ui::Pivot::Center;
    lobby->topGrid = Ref<ui::Grid>(topGrid);
    GameObject* mining = b.Child(top, "group_0");
    lobby->dollarLb = Ref<ui::Label>(Currency(b, mining, "dollar", -240.0f));
    lobby->tinLb = Ref<ui::Label>(Currency(b, mining, "tin", -80.0f));
    lobby->tungLb = Ref<ui::Label>(Currency(b, mining, "tungsten", 80.0f));
    lobby->helLb = Ref<ui::Label>(Currency(b, mining, "helium3", 240.0f));
    GameObject* staminaGroup = b.Child(top, "group_1");
    lobby->stamina.Lb = Ref<ui::Label>(Currency(b, staminaGroup, "stamina", 0.0f));
    // The plus button lies at x 100, over the right end of the slot's background, which reaches to
    // 115.
    ui::Button* staminaShop =
        b.Button(staminaGroup, "staminaShopBtn", 56, 56, 6, Vector3(100.0f, 0.0f, 0.0f), "top_plus_button");
    staminaShop->onClick.Add(ui::Handler(lobby, &PopupLobby::OnClickStaminaShop));
    GameObject* charge = b.Child(staminaGroup, "chargeObj", Vector3(0.0f, -46.0f, 0.0f));
    // The time label is a child of this group, so switching the group off hides the countdown as
    // well.
    lobby->stamina.chargeObj = Ref<GameObject>(charge);
    lobby->stamina.timeLabel = Ref<ui::Label>(b.Label(charge, "timeLabel", 160, 30, 5, {}, 24));
    GameObject* gold = b.Child(top, "group_2");
    lobby->goldLb = Ref<ui::Label>(Currency(b, gold, "gold", 0.0f));
    GameObject* dia = b.Child(top, "group_3");
    lobby->diaLb = Ref<ui::Label>(Currency(b, dia, "dia", 0.0f));
    StoryBoard_Clone::Add(dia, Target::TATT_Top_Dia, StoryBoard::eStoryBoardCopyAction::None);
    ui::Button* diaShop =
        b.Button(dia, "diaShopBtn", 56, 56, 6, Vector3(100.0f, 0.0f, 0.0f), "top_plus_button");
    diaShop->onClick.Add(ui::Handler(lobby, &PopupLobby::OnMoveDiaShop));
    // The position in topObjs is the group number that decides on which pages a group shows, so
    // this list must keep the order contents, stamina, gold, diamonds.
    for (GameObject* group : {mining, staminaGroup, gold, dia}) lobby->topObjs.emplace_back(group);
    return root;
}

}  // namespace

void PopupLobby::RegisterTemplate() {
    // The builder is handed over as a function under the path. The main page's templates are
    // registered in the same call, so a caller needs only this one.
    engine::Resources::RegisterTemplate(kTemplatePath, BuildLobby);
    MainInfo::RegisterTemplates();
}
