// The research templates: the upgrade popup with its perk row, the level-up result popup and the
// effects of the abilities page.
#include "engine/core/Assets.h"
#include "framework/popups/PopupBase.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/research/PickSkillUpgradeInfoList.h"
#include "lobby/research/PopupPickSkillUpgrade.h"
#include "lobby/research/PopupPickSkillUpgradeInfo.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

const TemplateBuilder B =
    TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(30);

// Puts the popup component T on the same object as the UI root, so popup->gameObject() is the root
// the builders return. It relies on B.UiRoot having attached the ui::Root whose virtual screen of
// 1080 by 1920 all positions below are measured in.
template <typename T>
T* MakeRoot(const std::string& name) {
    GameObject* root = B.UiRoot(name);
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    return root->AddComponent<T>();
}

// Uses the four depths from depth to depth + 3, so the caller has to keep that range in mind: the
// result popup passes 4 and fills 4 to 7, the perk row passes 6 and fills 6 to 9.
PickSkillIcon* AddIcon(GameObject* go, int size, int depth) {
    auto* icon = go->AddComponent<PickSkillIcon>();
    icon->bg = Ref<ui::Sprite>(B.Sprite(go, "bg", "skill_frame", size, size, depth));
    // Twelve units smaller than the frame, which leaves a rim of 6 on each side: a 110 icon holds
    // a 98 picture.
    icon->img = Ref<ui::Sprite>(B.Sprite(go, "img", "", size - 12, size - 12, depth + 1));
    // Half the size brings the label to the icon's lower edge and 24 more puts it underneath: a
    // 200 icon gives y = -124, a 110 icon y = -79.
    ui::Label* name = B.Label(go, "nameLb", size + 80, 40, depth + 2,
                              Vector3(0, -static_cast<float>(size) * 0.5f - 24.0f, 0));
    // Name and lock both start hidden, so a user of the icon has to turn them on through the
    // references stored here.
    name->gameObject()->SetActive(false);
    icon->nameLb = Ref<ui::Label>(name);
    GameObject* lock = B.Sprite(go, "lockObj", "icon_lock", size / 2, size / 2, depth + 3)->gameObject();
    lock->SetActive(false);
    icon->lockObj = Ref<GameObject>(lock);
    return icon;
}

// Takes the popup as its base class, so one helper serves both popups; the click goes straight to
// ClosePopup.
ui::Button* CloseButton(PopupBase* popup, GameObject* board, Vector3 pos) {
    ui::Button* close = B.Button(board, "closeBtn", 100, 100, 6, pos, "popup_close");
    close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    return close;
}

GameObject* BuildUpgradeInfo() {
    auto* popup = MakeRoot<PopupPickSkillUpgradeInfo>("PopupPickSkillUpgradeInfo");
    GameObject* root = popup->gameObject();
    B.PopupDim(root);
    GameObject* board = B.PopupBoard(root, 960, 1500);
    CloseButton(popup, board, Vector3(420.0f, 690.0f, 0));
    popup->title = Ref<ui::Label>(B.Label(board, "title", 800, 60, 4, Vector3(0, 660.0f, 0), 42));

    // The perk list: a vertical view whose first row's centre is its origin.
    GameObject* list = B.Child(board, "scrollview", Vector3(0, 520.0f, 0));
    auto* panel = list->AddComponent<ui::Panel>();
    panel->depth = 3;
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(900.0f, 1000.0f);
    // The view is 1000 high around -430 and so runs from +70 to -930. The first row is centred on
    // 0 and its background is 140 high, so its top edge meets the view's upper edge exactly; a
    // change to the row height or the clip size has to keep the two in step.
    panel->clipCenter = engine::Vector2(0.0f, -430.0f);
    auto* view = list->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Vertical;
    popup->scrollview = Ref<ui::ScrollView>(view);
    GameObject* gridObj = B.Child(list, "grid");
    auto* grid = gridObj->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Vertical;
    grid->cellWidth = 880.0f;
    // Rows are 140 high, so a cell of 150 leaves a gap of 10, and the 1000 high view shows between
    // six and seven rows at once.
    grid->cellHeight = 150.0f;
    grid->pivot = ui::Pivot::Top;
    popup->grid = Ref<ui::Grid>(grid);

    // Each cost is a cell 300 wide: the icon covers -105 to -55 and the label -50 to 130 around
    // the cell's centre, so neighbouring costs do not touch.
    GameObject* costs = B.Child(board, "costGrid", Vector3(0, -540.0f, 0));
    auto* costGrid = costs->AddComponent<ui::Grid>();
    costGrid->cellWidth = 300.0f;
    costGrid->pivot = ui::Pivot::Center;
    popup->costGrid = Ref<ui::Grid>(costGrid);
    GameObject* cost1 = B.Child(costs, "cost1Obj");
    B.Sprite(cost1, "icon", "gold_icon", 50, 50, 4, Vector3(-80.0f, 0, 0));
    popup->cost1 = Ref<ui::Label>(B.Label(cost1, "cost1", 180, 44, 4, Vector3(40.0f, 0, 0), 32));
    popup->cost1Obj = Ref<GameObject>(cost1);
    GameObject* cost2 = B.Child(costs, "cost2Obj");
    // Unlike the first cost's plain sprite this icon is a button, because a tap on it has to reach
    // OnClickCostInfo.
    ui::Button* capsuleInfo = B.Button(cost2, "icon", 50, 50, 4, Vector3(-80.0f, 0, 0), "research_capsule");
    capsuleInfo->onClick.Add(ui::Handler(popup, &PopupPickSkillUpgradeInfo::OnClickCostInfo));
    popup->cost2 = Ref<ui::Label>(B.Label(cost2, "cost2", 180, 44, 4, Vector3(40.0f, 0, 0), 32));
    popup->cost2Obj = Ref<GameObject>(cost2);

    // The upgrade and max buttons share one place and size, so just one of them may be active at a
    // time; the template starts with the upgrade button.
    ui::Button* upgrade =
        B.LabeledButton(board, "upgradeBtn", 420, 130, 4, Vector3(0, -650.0f, 0), "popup_button_04");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(upgrade), "ui_lobby", 106);
    popup->upgradeBtn = Ref<ui::Button>(upgrade);
    ui::Button* maxBtn =
        B.LabeledButton(board, "maxBtn", 420, 130, 4, Vector3(0, -650.0f, 0), "popup_button_00");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(maxBtn), "ui_lobby", 42);
    maxBtn->gameObject()->SetActive(false);
    // The order matters to whoever indexes the list: 0 is the upgrade button, 1 the max button.
    popup->btns = {Ref<GameObject>(upgrade->gameObject()), Ref<GameObject>(maxBtn->gameObject())};
    // Lies at the same height as the cost grid and starts hidden; showing it without hiding the
    // costs would draw one over the other.
    GameObject* maxLv =
        B.Sprite(board, "maxLvObj", "research_max", 300, 60, 5, Vector3(0, -540.0f, 0))->gameObject();
    maxLv->SetActive(false);
    popup->maxLvObj = Ref<GameObject>(maxLv);
    return root;
}

// The row is built around its own centre, and its 880 width equals the cell width of the popup's
// grid. Depths climb from the background at 4, through the icon boards at 5 and the texts at 6, to
// the row lock at 9.
GameObject* BuildPerkRow() {
    GameObject* root = B.Root("PickSkillUpgradeInfoList");
    auto* row = root->AddComponent<PickSkillUpgradeInfoList>();
    B.Sprite(root, "bg", "research_row_bg", 880, 140, 4);
    GameObject* iconObj = B.Child(root, "icon", Vector3(-360.0f, 0, 0));
    for (const char* frame : {"iconBoard_0", "iconBoard_1"}) {
        // Index 10 is the character after the ten of "iconBoard_", so '0' picks skill_frame and
        // '1' picks skill_frame_02. The loop order also makes the index in iconBoard equal that
        // digit; a renamed frame would break the test.
        GameObject* board =
            B.Sprite(iconObj, frame, frame[10] == '0' ? "skill_frame" : "skill_frame_02", 130, 130, 5)
                ->gameObject();
        // Both boards start hidden, so the row has no frame behind its icon until one of them is
        // activated.
        board->SetActive(false);
        row->iconBoard.emplace_back(board);
    }
    row->icon = Ref<PickSkillIcon>(AddIcon(iconObj, 110, 6));
    row->lv = Ref<ui::Label>(B.Label(root, "lv", 120, 40, 6, Vector3(-220.0f, 40.0f, 0), 28));
    // The box is 560 wide around x = 90 and ends at 370, just where the 60 wide lvObj around x =
    // 400 begins. Shrinking the content keeps a long text inside it.
    ui::Label* explain = B.Label(root, "explain", 560, 100, 6, Vector3(90.0f, -10.0f, 0), 26);
    explain->overflowMethod = ui::LabelOverflow::ShrinkContent;
    row->explain = Ref<ui::Label>(explain);
    row->lvObj = Ref<GameObject>(
        B.Sprite(root, "lvObj", "research_open", 60, 60, 7, Vector3(400.0f, 0, 0))->gameObject());
    // Covers the whole row and, unlike the icon's own lock, is left active: a fresh row looks
    // locked until lockObj is switched off.
    GameObject* lock = B.Sprite(root, "lockObj", "research_row_lock", 880, 140, 9)->gameObject();
    row->lockObj = Ref<GameObject>(lock);
    return root;
}

GameObject* BuildUpgradeResult() {
    auto* popup = MakeRoot<PopupPickSkillUpgrade>("PopupPickSkillUpgrade");
    GameObject* root = popup->gameObject();
    ui::Sprite* dim = B.PopupDim(root);
    // A tap anywhere asks to close; the popup refuses during its first half second.
    dim->gameObject()->AddComponent<ui::Button>()->onClick.Add(
        ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    GameObject* board = B.PopupBoard(root, 800, 700);
    CloseButton(popup, board, Vector3(350.0f, 300.0f, 0));
    // The 200 icon spans y 20 to 220 on the board, its name label sits around -4, and the
    // explanation below starts at -70, so the three stay apart.
    popup->icon = Ref<PickSkillIcon>(AddIcon(B.Child(board, "icon", Vector3(0, 120.0f, 0)), 200, 4));
    ui::Label* explain = B.Label(board, "explain", 700, 160, 4, Vector3(0, -150.0f, 0), 30);
    explain->overflowMethod = ui::LabelOverflow::ShrinkContent;
    popup->explain = Ref<ui::Label>(explain);
    return root;
}

// A short flash on a UI parent.
GameObject* BuildFlash(const std::string& name, const std::string& sprite, int w, int h, float seconds) {
    // Sprite and fade sit on the root itself, so the whole object goes from opaque to transparent
    // in the given seconds. The template sets up the fade and nothing more; removing the object
    // afterwards is up to its user.
    GameObject* root = B.Root(name);
    auto* look = root->AddComponent<ui::Sprite>();
    // Set by hand because this sprite is added directly and does not go through B, which would
    // supply the atlas.
    look->atlas = "UILobby";
    look->spriteName = sprite;
    look->SetDimensions(w, h);
    // Above the highest depth of a perk row, which is 9, so the flash is drawn over the row it
    // plays on.
    look->depth = 12;
    auto* fade = root->AddComponent<ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = seconds;
    return root;
}

}  // namespace

// Registers the row and both effects along with the popup, so this one call covers the perk list
// too. It has to run before anything asks for one of these paths.
void PopupPickSkillUpgradeInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildUpgradeInfo);
    engine::Resources::RegisterTemplate("UI/List/PickSkillUpgradeInfoList", BuildPerkRow);
    // Has the 880 by 140 size of the perk row's background and takes its duration from the row's
    // class, so the fade and the row's own timing follow one constant.
    engine::Resources::RegisterTemplate("UI/Prefab/Effect_PickSkill_Upgrade", [] {
        return BuildFlash("Effect_PickSkill_Upgrade", "effect_research_upgrade", 880, 140,
                          PickSkillUpgradeInfoList::kUpgradeEffectTime);
    });
    engine::Resources::RegisterTemplate("UI/Prefab/StatusUpEffect_Lobby", [] {
        return BuildFlash("StatusUpEffect_Lobby", "effect_status_up", 260, 120, 0.55f);
    });
}

void PopupPickSkillUpgrade::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildUpgradeResult);
}
