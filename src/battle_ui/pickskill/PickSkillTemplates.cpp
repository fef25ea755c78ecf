/*
 * Builds the object trees of the pick-skill screens in code and registers a builder function for
 * their resource paths. The larger builders are put together from shared helpers, which add a
 * component to an object, create its child widgets and store them in the component's Ref fields,
 * so the runtime classes need no lookup by name. Most parts that depend on game state start hidden
 * and wait for PopupPickSkill to show them. The reroll and help taps are bound here, while card
 * taps and the extra-level panel's buttons are bound by PopupPickSkill at run time. Depth numbers
 * are shared across the helpers, so moving one part can put it behind or in front of another.
 */
#include "battle_ui/pickskill/PickSkillTemplates.h"

#include <string>

#include "battle_ui/StoryBoard_Clone.h"
#include "battle_ui/pickskill/IngamePickSkillList.h"
#include "battle_ui/pickskill/PausePickSkillSlotList.h"
#include "battle_ui/pickskill/PickSkillCombineHelpList.h"
#include "battle_ui/pickskill/PickSkillIcon.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "battle_ui/pickskill/PopupPickSkillCombineHelp.h"
#include "data/constants/GameConst.h"
#include "engine/core/Engine.h"
#include "framework/templates/PopupTemplates.h"
#include "framework/templates/TemplateBuilder.h"
#include "services/ADPassMonitor.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;
namespace pt = popup_templates;

// Shared by the builders below. Labels made without a size of their own, such as the offer's
// explain, rely on the font size set here.
const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(32).WithButtonSprite("popup_button_02");

// Tween group of the extra-level panel's opening.
constexpr int kPanelTweenGroup = 15;
// Every tap reaches the lock first while it is shown.
constexpr int kLockDepth = 100;

// Sets the layout numbers only; PopupPickSkill calls Reposition after it has filled cards or
// slots. The centre pivot spreads the cells around the object's own position, so the positions
// given to grid objects are the middle of the row.
ui::Grid* AddGrid(GameObject* go, float cellW, float cellH,
                  ui::GridArrangement arrangement = ui::GridArrangement::Horizontal) {
    auto* grid = go->AddComponent<ui::Grid>();
    grid->cellWidth = cellW;
    grid->cellHeight = cellH;
    grid->arrangement = arrangement;
    grid->pivot = ui::Pivot::Center;
    return grid;
}

// Icon parts on `go`: frame, picture, name (hidden) and lock mark (hidden), from `depth` up.
PickSkillIcon* AddIcon(GameObject* go, int size, int depth) {
    auto* icon = go->AddComponent<PickSkillIcon>();
    // The parts take four depths from the given one up, so a caller must keep its own overlays
    // clear of them: an icon at depth 5 reaches 8 with its lock mark.
    ui::Sprite* frame = B.Sprite(go, "bg", "skill_frame", size, size, depth);
    // Twelve less than the frame leaves a border of 6 on each side, so a 150 icon holds a 138
    // picture.
    ui::Sprite* img = B.Sprite(go, "img", "", size - 12, size - 12, depth + 1);
    // The name sits below the frame: for size 150 its centre is at -75 - 24 = -99. Width grows
    // with the icon to size + 80, here 230.
    ui::Label* name = B.Label(go, "nameLb", size + 80, 40, depth + 2,
                              {0.0f, -static_cast<float>(size) * 0.5f - 24.0f, 0.0f}, 24);
    name->gameObject()->SetActive(false);
    ui::Sprite* lock = B.Sprite(go, "lockObj", "icon_lock", size / 2, size / 2, depth + 3);
    lock->gameObject()->SetActive(false);
    icon->bg = Ref<ui::Sprite>(frame);
    icon->img = Ref<ui::Sprite>(img);
    icon->nameLb = Ref<ui::Label>(name);
    icon->lockObj = Ref<GameObject>(lock->gameObject());
    return icon;
}

// A row of five star pairs on `go`.
PickSkillLvList* AddStars(GameObject* go, int size, int depth) {
    auto* stars = go->AddComponent<PickSkillLvList>();
    // The row's own object is its level object, so hiding it takes the stars and their backgrounds
    // along.
    stars->lvObj = Ref<GameObject>(go);
    // A cell is 4 wider than a star. Five stars of size 36 span 4 * 40 + 36 = 196, which fits the
    // 320 wide card.
    stars->grid = Ref<ui::Grid>(AddGrid(go, static_cast<float>(size) + 4.0f, static_cast<float>(size)));
    for (int i = 0; i < 5; ++i) {
        // The lit star is a child of its background, so the pair is placed by the grid as one cell
        // and the star can be switched without moving anything.
        ui::Sprite* bg = B.Sprite(go, "starBG", "star_bg", size, size, depth);
        ui::Sprite* star = B.Sprite(bg->gameObject(), "star", "star", size, size, depth + 1);
        // The order of this list is the order of the stars along the row.
        stars->lvList.push_back({Ref<GameObject>(bg->gameObject()), Ref<GameObject>(star->gameObject())});
    }
    return stars;
}

// The ad mark on an ad button and the no-ads package button beside it.
ADPassMonitor* AddAdMarker(ui::Button* button, DLL_Datatables::eAdsType type, Vector3 packagePos) {
    // The mark, the monitor and the package button all live on the ad button's object, so hiding
    // that button hides them too, and packagePos is relative to it.
    GameObject* go = button->gameObject();
    auto* monitor = go->AddComponent<ADPassMonitor>();
    monitor->eADType = type;
    monitor->AdSprite = Ref<ui::Sprite>(B.Sprite(go, "adMark", "Icon_Ads", 48, 48, 6, {-130.0f, 0.0f, 0.0f}));
    ui::Button* package = B.Button(go, "PackageObj", 80, 80, 6, packagePos, "noads_package");
    package->gameObject()->SetActive(false);
    monitor->PackageObj = Ref<GameObject>(package->gameObject());
    return monitor;
}

// ---- The offer's card and slot ----------------------------------------------------------------------

IngamePickSkillList* BuildCard(GameObject* parent) {
    // The card object itself draws nothing. It carries the slide, and its visible face is the
    // button below, which can be hidden while the card stays in place.
    GameObject* go = B.Child(parent, "Card");
    auto* card = go->AddComponent<IngamePickSkillList>();
    // No end points are set here because they depend on the pick: PopupPickSkill passes a target
    // to Slide, either the centre or a point below.
    auto* slide = go->AddComponent<ui::TweenPosition>();
    slide->duration = 0.3f;
    slide->method = ui::TweenMethod::EaseIn;
    slide->tweenGroup = IngamePickSkillList::kSlideTweenGroup;
    auto* player = go->AddComponent<ui::TweenPlayer>();
    // The player and the slide must share this group, or playing the card would not move it.
    // Leaving children out keeps the new mark's scale tween apart from the slide.
    player->tweenGroup = IngamePickSkillList::kSlideTweenGroup;
    player->includeChildren = false;
    card->playTween = Ref<ui::TweenPlayer>(player);

    ui::Button* btn = B.Button(go, "btn", 320, 560, 3, {}, "skill_select_card_01");
    // The card's content is parented to the button's object, so switching the button shows or
    // hides the whole face at once.
    GameObject* face = btn->gameObject();
    btn->gameObject()->SetActive(false);
    card->btn = Ref<ui::Button>(btn);
    card->title = Ref<ui::Label>(B.Label(face, "title", 290, 50, 5, {0.0f, 230.0f, 0.0f}, 34));
    card->skillIcon = Ref<PickSkillIcon>(AddIcon(B.Child(face, "skillIcon", {0.0f, 110.0f, 0.0f}), 150, 5));
    card->lvList = Ref<PickSkillLvList>(AddStars(B.Child(face, "lvList", {0.0f, 10.0f, 0.0f}), 36, 5));
    ui::Label* explain = B.Label(face, "explain", 290, 110, 5, {0.0f, -80.0f, 0.0f}, 26);
    // Skill texts vary in length; a long one shrinks to stay inside 290 by 110 instead of running
    // into the recipe part below.
    explain->overflowMethod = ui::LabelOverflow::ShrinkContent;
    card->explain = Ref<ui::Label>(explain);

    // One parent for the recipe text and the partner icons, so a card without a recipe can drop
    // both with a single switch.
    GameObject* recipes = B.Child(face, "combineListObj", {0.0f, -200.0f, 0.0f});
    card->combineListObj = Ref<GameObject>(recipes);
    card->combineExplain =
        Ref<ui::Label>(B.Label(recipes, "combineExplain", 290, 36, 5, {0.0f, 40.0f, 0.0f}, 24));
    card->combineGrid =
        Ref<ui::Grid>(AddGrid(B.Child(recipes, "combineGrid", {0.0f, -20.0f, 0.0f}), 76.0f, 76.0f));

    // Depth 4 lies between the face at 3 and the content from 5 up, so the glow never covers text.
    // It is 10 larger than the face each way, which leaves a rim of 5 on each side.
    ui::Sprite* eff = B.Sprite(face, "combineEff", "skill_select_card_eff", 330, 570, 4);
    eff->gameObject()->SetActive(false);
    card->combineEff = Ref<GameObject>(eff->gameObject());
    ui::Sprite* badge =
        B.Sprite(face, "upgradeLvBG", "board_pickskill_level_04", 70, 50, 6, {-115.0f, 245.0f, 0.0f});
    badge->gameObject()->SetActive(false);
    card->upgradeLvBG = Ref<ui::Sprite>(badge);
    // A child of the badge, so the number disappears with it.
    card->upgradeLvValue = Ref<ui::Label>(B.Label(badge->gameObject(), "upgradeLvValue", 60, 40, 7, {}, 26));

    ui::Sprite* mark = B.Sprite(face, "newMarkObj", "new_mark", 80, 44, 6, {115.0f, 245.0f, 0.0f});
    B.Label(mark->gameObject(), "Label", 70, 36, 7, {}, 22);
    auto* pop = mark->gameObject()->AddComponent<ui::TweenScale>();
    // Starts enlarged and settles at normal size. The duration is the same constant that
    // PopupPickSkill hands to RestartNewMark, so the mark and its restart keep one timing.
    pop->from = Vector3(1.4f, 1.4f, 1.0f);
    pop->to = Vector3::one();
    pop->duration = PopupPickSkill::kNewMarkSec;
    card->newMarkObj = Ref<GameObject>(mark->gameObject());
    card->newMarkTween = Ref<ui::Tweener>(pop);
    return card;
}

// Builds an empty slot; its content comes later through InitList. The background is the slot's
// root, so it is what a row grid places: 140 wide in a 160 cell leaves 20 between slots.
PausePickSkillSlotList* BuildSlot(GameObject* parent) {
    ui::Sprite* bg = B.Sprite(parent, "Slot", "board_pickskill_slot", 140, 140, 2);
    GameObject* go = bg->gameObject();
    auto* slot = go->AddComponent<PausePickSkillSlotList>();
    slot->bg = Ref<ui::Sprite>(bg);
    slot->icon = Ref<PickSkillIcon>(AddIcon(B.Child(go, "icon", {0.0f, 10.0f, 0.0f}), 100, 3));
    // Stars start at 7 because the icon takes depths 3 to 6. The badge at 8 and the fill effect at
    // 9 then lie above both.
    slot->lvList = Ref<PickSkillLvList>(AddStars(B.Child(go, "lvList", {0.0f, -55.0f, 0.0f}), 22, 7));
    ui::Sprite* effect = B.Sprite(go, "effect", "slot_effect", 150, 150, 9);
    effect->gameObject()->SetActive(false);
    slot->effect = Ref<GameObject>(effect->gameObject());
    ui::Sprite* badge =
        B.Sprite(go, "upgradeLvBG", "board_pickskill_level_04", 50, 36, 8, {45.0f, 50.0f, 0.0f});
    badge->gameObject()->SetActive(false);
    slot->upgradeLvBG = Ref<ui::Sprite>(badge);
    slot->upgradeLvValue = Ref<ui::Label>(B.Label(badge->gameObject(), "upgradeLvValue", 44, 30, 9, {}, 20));
    return slot;
}

// ---- The offer ----------------------------------------------------------------------------------------

GameObject* BuildOffer() {
    GameObject* root = B.UiRoot("PopupPickSkill");
    // The ui::Root comes from B.UiRoot and is used straight away, so that call must keep adding
    // one. Its size matches the dim and the lock below, which have to cover the whole design area.
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    auto* popup = root->AddComponent<PopupPickSkill>();
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
    GameObject* board = B.PopupBoard(root, 1040, 1760, "popup_board_pickskill");
    StoryBoard_Clone::Add(board, DLL_Datatables::eTotorialActionTargetType::TATT_PickSkillBoard,
                          StoryBoard::eStoryBoardCopyAction::None);

    GameObject* exp = B.Child(board, "expBar", {0.0f, 820.0f, 0.0f});
    popup->expBar.obj = Ref<GameObject>(exp);
    ui::Sprite* gauge = B.Sprite(exp, "gauge", "ingame_exp_gauge", 760, 36, 3);
    // A filled sprite shows progress by drawing part of itself, so the gauge keeps its 760 width
    // at any amount.
    gauge->type = ui::SpriteType::Filled;
    popup->expBar.gauge = Ref<ui::Sprite>(gauge);
    popup->expBar.lv = Ref<ui::Label>(B.Label(exp, "lv", 140, 50, 4, {-460.0f, 0.0f, 0.0f}, 34));
    popup->expBar.explain = Ref<ui::Label>(B.Label(exp, "explain", 700, 36, 4, {}, 26));

    popup->titleObj = Ref<GameObject>(
        B.Sprite(board, "titleObj", "pickskill_title", 600, 110, 3, {0.0f, 700.0f, 0.0f})->gameObject());
    popup->explain = Ref<ui::Label>(B.Label(board, "explain", 900, 60, 3, {0.0f, 600.0f, 0.0f}));
    // Shares its position with the explain label. PopupPickSkill shows one of them at a time: the
    // countdown during an automatic pick, otherwise the explanation.
    ui::Label* count = B.Label(board, "countlb", 300, 90, 3, {0.0f, 600.0f, 0.0f}, 64);
    count->gameObject()->SetActive(false);
    auto* beat = count->gameObject()->AddComponent<ui::TweenScale>();
    beat->from = Vector3(1.3f, 1.3f, 1.0f);
    beat->to = Vector3::one();
    beat->duration = 0.3f;
    popup->countlb = Ref<ui::Label>(count);
    popup->countTweens = {Ref<ui::Tweener>(beat)};

    GameObject* cards = B.Child(board, "grid", {0.0f, 250.0f, 0.0f});
    popup->grid = Ref<ui::Grid>(AddGrid(cards, 340.0f, 580.0f));
    // The cards are created once and reused by each draw, so kMaxCards is the upper limit of an
    // offer. It must be at least 1, since the tutorial target below takes the first card.
    for (int32_t k = 0; k < PopupPickSkill::kMaxCards; ++k) popup->pickSkills.emplace_back(BuildCard(cards));
    // The tutorial's picks press the first card.
    StoryBoard_Clone::Add(popup->pickSkills.front()->gameObject(),
                          DLL_Datatables::eTotorialActionTargetType::TATT_PickSkill_1Slot,
                          StoryBoard::eStoryBoardCopyAction::UIButton);

    ui::Button* reroll =
        B.Button(board, "skillChangeObj", 360, 110, 3, {-200.0f, -130.0f, 0.0f}, "popup_button_ad");
    // Bound once here. SetPickLock clears this and the help handler when a card is picked, and
    // neither is bound again for the same offer.
    reroll->onClick.Add(ui::Handler(popup, &PopupPickSkill::OnChangeSkill));
    popup->skillChangeObj = Ref<GameObject>(reroll->gameObject());
    popup->skillChangeValue =
        Ref<ui::Label>(B.Label(reroll->gameObject(), "skillChangeValue", 220, 60, 5, {30.0f, 0.0f, 0.0f}));
    popup->skillChangePacakage = Ref<ADPassMonitor>(
        AddAdMarker(reroll, DLL_Datatables::eAdsType::ADT_ChangePickSkill, {230.0f, 0.0f, 0.0f}));

    ui::Button* help = B.Button(board, "helpBtn", 110, 110, 3, {200.0f, -130.0f, 0.0f}, "popup_help");
    help->onClick.Add(ui::Handler(popup, &PopupPickSkill::OnClickHelp));
    popup->helpBtn = Ref<ui::Button>(help);

    GameObject* weapons = B.Child(board, "wGrid", {0.0f, -330.0f, 0.0f});
    popup->wGrid = Ref<ui::Grid>(AddGrid(weapons, 160.0f, 160.0f));
    GameObject* parts = B.Child(board, "pGrid", {0.0f, -530.0f, 0.0f});
    popup->pGrid = Ref<ui::Grid>(AddGrid(parts, 160.0f, 160.0f));
    // FillSlots walks these slots in order, so an owned skill beyond the slot count is simply not
    // shown.
    for (int32_t k = 0; k < DLL_Datatables::GameConst::PickSkillSlot_Weapon_Count; ++k)
        popup->wSlotList.emplace_back(BuildSlot(weapons));
    for (int32_t k = 0; k < DLL_Datatables::GameConst::PickSkillSlot_Parts_Count; ++k)
        popup->pSlotList.emplace_back(BuildSlot(parts));

    // The extra-level panel, over the slot rows.
    ui::Sprite* panelBg =
        B.Sprite(board, "AdLevelUpObj", "ad_levelup_board", 900, 560, 10, {0.0f, -420.0f, 0.0f});
    GameObject* panel = panelBg->gameObject();
    // Stops taps from reaching what the panel covers. Centred at -420 and 560 high, it spans -700
    // to -140, which includes both slot rows and part of the reroll button; ShowExtraLevelPanel
    // hides that button.
    panel->AddComponent<ui::TouchCollider>();
    auto* grow = panel->AddComponent<ui::TweenScale>();
    grow->from = Vector3(0.8f, 0.8f, 1.0f);
    grow->to = Vector3::one();
    grow->duration = 0.25f;
    grow->tweenGroup = kPanelTweenGroup;
    auto* player = panel->AddComponent<ui::TweenPlayer>();
    player->tweenGroup = kPanelTweenGroup;
    // The player drives just the panel's own scale tween, not tweens on objects inside it.
    player->includeChildren = false;
    popup->ADLevelUpTweenPlayer = Ref<ui::TweenPlayer>(player);
    popup->AdLevelUpObj = Ref<GameObject>(panel);
    popup->CurLvLb = Ref<ui::Label>(B.Label(panel, "CurLvLb", 200, 60, 11, {-160.0f, 120.0f, 0.0f}, 44));
    B.Sprite(panel, "arrow", "ad_levelup_arrow", 80, 60, 11, {0.0f, 120.0f, 0.0f});
    popup->NextLvLb = Ref<ui::Label>(B.Label(panel, "NextLvLb", 200, 60, 11, {160.0f, 120.0f, 0.0f}, 44));
    popup->AdCountLb = Ref<ui::Label>(B.Label(panel, "AdCountLb", 300, 44, 11, {0.0f, 20.0f, 0.0f}, 30));
    ui::Button* watch =
        B.Button(panel, "AdLevelUpBtn", 380, 120, 12, {0.0f, -140.0f, 0.0f}, "popup_button_ad");
    // Neither this button nor the close button gets a handler here. BindExtraLevelPanel adds them
    // when the opening has finished, so a tap while the panel is still growing does nothing.
    popup->AdLevelUpBtn = Ref<ui::Button>(watch);
    popup->ADLvelUpPacakage = Ref<ADPassMonitor>(
        AddAdMarker(watch, DLL_Datatables::eAdsType::ADT_PickSkillExtraLvup, {250.0f, 0.0f, 0.0f}));
    popup->AdCloseBtn =
        Ref<ui::Button>(B.Button(panel, "AdCloseBtn", 90, 90, 12, {400.0f, 230.0f, 0.0f}, "popup_close"));
    // The hidden state is more than looks: OnSyncAdCount and OnSuccessShowAD read it to tell
    // whether the extra level is on offer.
    panel->SetActive(false);

    ui::Sprite* lock =
        B.Sprite(root, "lockObj", "popup_dim", pt::kDesignWidth, pt::kDesignHeight, kLockDepth);
    // Practically invisible, yet still a sprite with a collider that catches taps. It hangs on the
    // root rather than the board so that it covers the full screen, and it stays active until
    // PopupPickSkill::Update hides it.
    lock->color = engine::Color(0.0f, 0.0f, 0.0f, 0.01f);
    lock->gameObject()->AddComponent<ui::TouchCollider>();
    popup->lockObj = Ref<GameObject>(lock->gameObject());
    return root;
}

// ---- The combine help and its parts ---------------------------------------------------------------

GameObject* BuildCombineHelp() {
    GameObject* root = B.UiRoot("PopupPickSkillCombineHelp");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    auto* popup = root->AddComponent<PopupPickSkillCombineHelp>();
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
    GameObject* board = B.PopupBoard(root, 960, 1500);
    // Over the whole screen and above the board: any tap closes the help.
    ui::Sprite* close = B.Sprite(board, "closeObj", "popup_dim", pt::kDesignWidth, pt::kDesignHeight, 2);
    close->color = engine::Color(0.0f, 0.0f, 0.0f, 0.01f);
    close->gameObject()->AddComponent<ui::TouchCollider>();
    close->gameObject()->AddComponent<ui::Button>()->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    popup->closeObj = Ref<GameObject>(close->gameObject());
    // Rows are stacked in 230 high cells. A row's parts reach from 80 down to -98 around its
    // centre, so neighbouring rows do not touch.
    popup->grid = Ref<ui::Grid>(
        AddGrid(B.Child(board, "grid", {0.0f, 560.0f, 0.0f}), 900.0f, 230.0f, ui::GridArrangement::Vertical));
    return root;
}

// One recipe row that reads as main + sub = result.
GameObject* BuildCombineHelpList() {
    GameObject* root = B.Root("PickSkillCombineHelpList");
    auto* row = root->AddComponent<PickSkillCombineHelpList>();
    const float xs[] = {-300.0f, 0.0f, 300.0f};
    const char* names[] = {"main", "sub", "result"};
    for (int i = 0; i < 3; ++i) {
        GameObject* part = B.Child(root, names[i], {xs[i], 20.0f, 0.0f});
        // Both lists are filled in the order main, sub, result, and the row has to address them by
        // that position. Changing the order of names changes what an index means.
        row->icons.emplace_back(AddIcon(part, 120, 4));
        row->lvList.emplace_back(AddStars(B.Child(part, "lvList", {0.0f, -105.0f, 0.0f}), 26, 4));
    }
    // The signs sit at -150 and 150, midway between the icons at -300, 0 and 300.
    B.Label(root, "plus", 60, 60, 4, {-150.0f, 20.0f, 0.0f}, 48)->SetText("+");
    B.Label(root, "equals", 60, 60, 4, {150.0f, 20.0f, 0.0f}, 48)->SetText("=");
    return root;
}

// At 64 the icon fits a card's 76 wide recipe cell with 12 to spare.
GameObject* BuildIcon() {
    GameObject* root = B.Root("PickSkillIcon");
    AddIcon(root, 64, 7);
    return root;
}

// A template whose root is a sprite.
GameObject* SpriteRoot(const std::string& name, const std::string& sprite, int w, int h, int depth) {
    // The sprite is added directly instead of through B, so the atlas has to be named here; keep
    // it the same as the one B uses.
    GameObject* go = B.Root(name);
    auto* look = go->AddComponent<ui::Sprite>();
    look->atlas = "UICommon";
    look->spriteName = sprite;
    look->SetDimensions(w, h);
    look->depth = depth;
    return go;
}

GameObject* BuildTouchObject() {
    GameObject* go = SpriteRoot("TouchObject", "tutorial_hand", 110, 110, 20);
    // Only the rhythm is set: half a second each way, back and forth. The end points depend on
    // where the hand points, so the code that places it has to supply them.
    auto* bob = go->AddComponent<ui::TweenPosition>();
    bob->duration = 0.5f;
    bob->style = ui::TweenStyle::PingPong;
    return go;
}

// Larger than a card by 20 on each side. The fade lasts kPickEffectSec, the same lifetime
// OnStartPickSkillEffect gives the object, so it is gone once it has become fully transparent.
GameObject* BuildEffect(const std::string& name, const std::string& sprite) {
    GameObject* go = SpriteRoot(name, sprite, 360, 600, 9);
    auto* fade = go->AddComponent<ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = PopupPickSkill::kPickEffectSec;
    return go;
}

}  // namespace

void RegisterPickSkillTemplates() {
    namespace t = pickskill_templates;
    engine::Resources::RegisterTemplate(std::string(t::kOffer), BuildOffer);
    engine::Resources::RegisterTemplate(std::string(t::kCombineHelp), BuildCombineHelp);
    engine::Resources::RegisterTemplate(std::string(t::kIcon), BuildIcon);
    engine::Resources::RegisterTemplate(std::string(t::kCombineHelpList), BuildCombineHelpList);
    engine::Resources::RegisterTemplate(std::string(t::kTouchObject), BuildTouchObject);
    // The ending ties four names together. For "02" the path is UI/Prefab/Effect_PickSkill_02, the
    // object Effect_PickSkill_02 and the sprite effect_pickskill_02, and PopupPickSkill asks for
    // Effect_PickSkill_02 on a parts card.
    for (const char* n : {"01", "02", "03"}) {
        const std::string name = std::string("Effect_PickSkill_") + n;
        // Captures by value because the builder outlives this loop. Copying the pointer n is
        // enough, since it points to a string literal.
        engine::Resources::RegisterTemplate(std::string(t::kEffectPrefix) + n, [name, n] {
            return BuildEffect(name, std::string("effect_pickskill_") + n);
        });
    }
}

// Registers the whole family and not just the offer, because the offer also spawns parts such as
// the pick effects by name.
void PopupPickSkill::RegisterTemplate() {
    RegisterPickSkillTemplates();
}

// Gives other popups access to the file-local builder. The caller receives an empty slot and fills
// it with InitList.
PausePickSkillSlotList* pickskill_templates::BuildOwnedSlot(engine::GameObject* parent) {
    return BuildSlot(parent);
}
