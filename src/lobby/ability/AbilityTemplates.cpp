// The abilities page's tree and its list templates: the gold-ability row and the research icon.
#include "battle_ui/StoryBoard_Clone.h"
#include "engine/core/Assets.h"
#include "framework/helpers/UIDragScrollView_Double.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/ability/StatusLevelLobby_List.h"
#include "lobby/research/PickSkillIcon_Detail.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

// Shared defaults for the parts below. Calls on B inherit this layer, atlas and font size, while
// components added by hand must set what they need.
const TemplateBuilder B =
    TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(30);

constexpr int kRowWidth = 1000;
constexpr int kRowHeight = 150;
// Ten units more than the row height, which leaves that gap between rows.
constexpr float kRowCell = 160.0f;
// The lists' view, in page space: below the tabs, above the lobby's tab bar.
constexpr float kViewTop = 660.0f;
// Measured down from kViewTop, so the lower edge lies at 660 - 1380 = -720 in page space.
constexpr float kViewHeight = 1380.0f;

// A vertical scrolling list whose object lays out its own rows; the first row's centre is the origin.
GameObject* MakeList(GameObject* page, const std::string& name, float cellW, float cellH, int perLine,
                     ui::ScrollView** viewOut, ui::Grid** gridOut) {
    // The object sits half a cell below the view's top so that the first row touches it: with
    // cells 160 high it is placed at y 580, and the row reaches up to 660.
    GameObject* go = B.Child(page, name, Vector3(0.0f, kViewTop - cellH * 0.5f, 0.0f));
    auto* panel = go->AddComponent<ui::Panel>();
    panel->depth = 2;
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(1080.0f, kViewHeight);
    // Cancels the object's own offset, so the visible area is the same for any cell height. For
    // 160 the centre is -690 + 80 = -610 locally, or -30 on the page, giving edges at 660 and
    // -720; for 260 it is -560 from 530, again -30.
    panel->clipCenter = engine::Vector2(0.0f, -kViewHeight * 0.5f + cellH * 0.5f);
    auto* view = go->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Vertical;
    auto* grid = go->AddComponent<ui::Grid>();
    // One per line stacks the cells downwards with no wrap limit; a larger number fills a line
    // sideways and wraps after that many.
    grid->arrangement = perLine > 1 ? ui::GridArrangement::Horizontal : ui::GridArrangement::Vertical;
    grid->maxPerLine = perLine > 1 ? perLine : 0;
    grid->cellWidth = cellW;
    grid->cellHeight = cellH;
    grid->pivot = engine::ui::Pivot::Top;
    *viewOut = view;
    *gridOut = grid;
    return go;
}

AbilityInfo::AbilityTab MakeTab(AbilityInfo* page, GameObject* tabs, int index, const std::string& icon) {
    // Tabs are 530 apart and 520 wide, so indexes 0 and 1 are centred at -265 and 265 with a gap
    // of 10.
    ui::Button* btn = B.Button(tabs, "Tab", 520, 110, 4,
                               Vector3(-265.0f + 530.0f * static_cast<float>(index), 0, 0), "lobby_tab_off");
    // The handler is bound to the index, not the target; OnTabChange adds the one itself.
    btn->onClick.Add(ui::Handler(page, &AbilityInfo::OnTabChange, static_cast<int32_t>(index)));
    AbilityInfo::AbilityTab tab;
    tab.btn = Ref<ui::Button>(btn);
    // Both looks share one place and depth, so only one may be visible at a time.
    // AbilityTab::Toggle ensures that through the two lists filled below.
    GameObject* on = B.Sprite(btn->gameObject(), "on", "lobby_tab_on", 520, 110, 5)->gameObject();
    GameObject* off = B.Sprite(btn->gameObject(), "off", "lobby_tab_dim", 520, 110, 5)->gameObject();
    B.Sprite(btn->gameObject(), "icon", icon, 80, 80, 6, Vector3(-180.0f, 0, 0));
    tab.activate.emplace_back(on);
    tab.deactivate.emplace_back(off);
    GameObject* mark =
        B.Sprite(btn->gameObject(), "newMark", "new_mark", 40, 40, 8, Vector3(235.0f, 35.0f, 0))
            ->gameObject();
    // Hidden until OnSyncNewMark finds something the player can pay for.
    mark->SetActive(false);
    tab.newMark = Ref<GameObject>(mark);
    return tab;
}

// Lays out one row with the picture on the left, name and values in the middle and the button on
// the right. The parts are stored in the component's fields, so its code does not have to search
// for them by name.
GameObject* BuildRow() {
    GameObject* root = B.Root("StatusLevelLobby_List");
    auto* row = root->AddComponent<StatusLevelLobby_List>();
    B.Sprite(root, "bg", "ability_row_bg", kRowWidth, kRowHeight, 3);
    // The row body takes touches too, so a drag anywhere on it scrolls.
    root->AddComponent<ui::Widget>()->SetDimensions(kRowWidth, kRowHeight);
    root->AddComponent<ui::TouchCollider>();
    root->AddComponent<UIDragScrollView_Double>();
    row->img = Ref<ui::Sprite>(B.Sprite(root, "img", "", 110, 110, 4, Vector3(-420.0f, 0, 0)));
    row->sName = Ref<ui::Label>(B.Label(root, "sName", 340, 44, 4, Vector3(-180.0f, 35.0f, 0), 32));
    row->curLv = Ref<ui::Label>(B.Label(root, "curLv", 110, 36, 5, Vector3(-420.0f, -55.0f, 0), 24));
    row->curValue = Ref<ui::Label>(B.Label(root, "curValue", 150, 40, 4, Vector3(-250.0f, -30.0f, 0), 28));
    row->arrow = Ref<GameObject>(
        B.Sprite(root, "arrow", "arrow_right", 36, 30, 4, Vector3(-140.0f, -30.0f, 0))->gameObject());
    row->nextValue = Ref<ui::Label>(B.Label(root, "nextValue", 150, 40, 4, Vector3(-30.0f, -30.0f, 0), 28));

    ui::Sprite* bg = B.Sprite(root, "trigger", "popup_button_04", 260, 120, 5, Vector3(340.0f, 0, 0));
    GameObject* t = bg->gameObject();
    t->AddComponent<ui::TouchCollider>();
    row->trigger = Ref<ui::EventTrigger>(t->AddComponent<ui::EventTrigger>());
    // The button has a collider of its own on top of the row's, so it needs its own drag helper
    // for a swipe starting on it. InitAbility finds both helpers and gives them their views.
    t->AddComponent<UIDragScrollView_Double>();
    // Has to sit on the trigger's own object, where InitAbility collects the tweeners. It starts
    // disabled so a new row does not play it; a successful level-up runs it from 0.9 to full size.
    auto* press = t->AddComponent<ui::TweenScale>();
    press->from = Vector3(0.9f, 0.9f, 1.0f);
    press->to = Vector3(1.0f, 1.0f, 1.0f);
    press->duration = 0.15f;
    press->SetEnabled(false);
    row->triggerBG = Ref<ui::Sprite>(bg);
    ui::Label* lb = B.Label(t, "Label", 240, 40, 6, Vector3(0, 25.0f, 0), 28);
    lb->effectStyle = ui::LabelEffect::Outline;
    TemplateBuilder::Localize(lb, "ui_lobby", 106);
    row->triggerLB = Ref<ui::Label>(lb);
    row->financeImg =
        Ref<ui::Sprite>(B.Sprite(t, "financeImg", "gold_icon", 40, 40, 6, Vector3(-70.0f, -25.0f, 0)));
    // Hangs on the row root, not on the button, so the press tween does not scale it. Depth 7
    // keeps it above the button and its label.
    row->needCostValue =
        Ref<ui::Label>(B.Label(root, "needCostValue", 170, 40, 7, Vector3(365.0f, -25.0f, 0), 28));
    // Same place and size as the button, so it can stand in for it; hidden at first.
    GameObject* max =
        B.Sprite(root, "maxObj", "ability_max", 260, 120, 5, Vector3(340.0f, 0, 0))->gameObject();
    max->SetActive(false);
    row->maxObj = Ref<GameObject>(max);
    row->effectPos = Ref<engine::Transform>(B.Child(root, "effectPos", Vector3(340.0f, 0, 0))->transform());
    return root;
}

GameObject* BuildPickIcon() {
    GameObject* root = B.Root("PickSkillIcon_Detail");
    auto* icon = root->AddComponent<PickSkillIcon_Detail>();
    // The frame is a component of the root itself, so atlas, size and depth are set by hand
    // instead of through the builder.
    auto* frame = root->AddComponent<ui::Sprite>();
    frame->atlas = "UILobby";
    frame->spriteName = "skill_frame";
    frame->SetDimensions(200, 200);
    frame->depth = 3;
    root->AddComponent<ui::TouchCollider>();
    root->AddComponent<ui::Button>()->onClick.Add(
        ui::Handler(icon, &PickSkillIcon_Detail::OnClickPickSkillUpgradelnfo));
    root->AddComponent<UIDragScrollView_Double>();
    icon->bg = Ref<ui::Sprite>(frame);
    icon->img = Ref<ui::Sprite>(B.Sprite(root, "img", "", 160, 160, 4));
    GameObject* lvObj =
        B.Sprite(root, "lvObj", "skill_lv_bg", 120, 40, 5, Vector3(0, -80.0f, 0))->gameObject();
    icon->lvObj = Ref<GameObject>(lvObj);
    // A child of lvObj, so hiding that object hides the number with its background.
    icon->lv = Ref<ui::Label>(B.Label(lvObj, "lv", 110, 36, 6, {}, 26));
    // As large as the frame and at the highest depth, so it covers the whole icon.
    icon->lockObj = Ref<GameObject>(B.Sprite(root, "lockObj", "skill_lock", 200, 200, 7)->gameObject());
    return root;
}

}  // namespace

GameObject* AbilityInfo::BuildPage(const TemplateBuilder& b, GameObject* grid) {
    GameObject* page = b.Child(grid, "Page_Ability");
    page->AddComponent<ui::Widget>()->SetDimensions(1080, 1700);
    auto* info = page->AddComponent<AbilityInfo>();

    // The tabs span y 705 to 815, which leaves 45 units above the lists' top edge at 660. They are
    // made first because the lines below reach into tabList by index.
    GameObject* tabs = B.Child(page, "tabList", Vector3(0.0f, 760.0f, 0.0f));
    info->tabList.push_back(MakeTab(info, tabs, 0, "tab_icon_ability"));
    info->tabList.push_back(MakeTab(info, tabs, 1, "tab_icon_research"));
    GameObject* lock =
        B.Sprite(info->tabList[1].btn->gameObject(), "lock", "tab_lock", 60, 70, 9, Vector3(180.0f, 0, 0))
            ->gameObject();
    // InitAbility decides whether this is shown. It is a child of the second tab's button and sits
    // above that tab's new mark.
    info->pickSkillResearchLock = Ref<GameObject>(lock);
    StoryBoard_Clone::Add(info->tabList[1].btn->gameObject(),
                          DLL_Datatables::eTotorialActionTargetType::TATT_Ability_Pickskill_Tab,
                          StoryBoard::eStoryBoardCopyAction::UIButton);

    // Both lists write to these two pointers, so each pair must be stored in the page's fields
    // before the next MakeList call.
    ui::ScrollView* view = nullptr;
    ui::Grid* rows = nullptr;
    GameObject* status = MakeList(page, "statusGrid", kRowWidth, kRowCell, 1, &view, &rows);
    info->statusGrid = Ref<ui::Grid>(rows);
    info->abilityScrollview = Ref<ui::ScrollView>(view);
    // The list object itself joins the tab's activate group, so switching tabs also shows or hides
    // the list.
    info->tabList[0].activate.emplace_back(status);
    StoryBoard_Clone::Add(status, DLL_Datatables::eTotorialActionTargetType::TATT_AbilityBoard,
                          StoryBoard::eStoryBoardCopyAction::None);

    // Four cells of 250 make 1000, which fits the 1080 wide view; the icons are 200 wide, leaving
    // 50 between them.
    GameObject* pick = MakeList(page, "pickGrid", 250.0f, 260.0f, 4, &view, &rows);
    info->pickGrid = Ref<ui::Grid>(rows);
    info->pickScrollview = Ref<ui::ScrollView>(view);
    info->tabList[1].activate.emplace_back(pick);

    // Only the page's own lists are known here; InitAbility adds the pager once it has found it.
    info->scrollviewList = {info->abilityScrollview, info->pickScrollview};
    return page;
}

void AbilityInfo::RegisterTemplates() {
    // The last part of each path matches kRowList and kPickIcon, the names the page passes when it
    // makes rows and icons.
    engine::Resources::RegisterTemplate("UI/List/StatusLevelLobby_List", BuildRow);
    engine::Resources::RegisterTemplate("UI/List/PickSkillIcon_Detail", BuildPickIcon);
}
