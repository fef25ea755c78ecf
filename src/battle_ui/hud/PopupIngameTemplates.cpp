// PopupIngame's template and those of the HUD's widgets: the drop box, the floating gauge, the
// warning, boss and level-up effects, the gold pickup and the wave and skill icons.
#include <string>

#include "battle_ui/StoryBoard_Clone.h"
#include "battle_ui/hud/DropSkillBox.h"
#include "battle_ui/hud/HPgauge.h"
#include "battle_ui/hud/Icon_Skill.h"
#include "battle_ui/hud/Icon_WaveInfo.h"
#include "battle_ui/hud/IngameSkillButton.h"
#include "battle_ui/hud/PopupDropSkillInfo.h"
#include "battle_ui/hud/PopupIngame.h"
#include "battle_ui/hud/StatusLevelList.h"
#include "engine/core/Engine.h"
#include "framework/helpers/TakeGold_Effect.h"
#include "framework/helpers/TweenPlayList.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;
using DLL_Datatables::eAbilityType;
using DLL_Datatables::eTotorialActionTargetType;
using CopyAction = StoryBoard::eStoryBoardCopyAction;

// Shared defaults for the builders below, so a sprite or label names only what differs. It is
// const, so one template cannot leave a changed setting behind for the next.
const TemplateBuilder B = TemplateBuilder()
                              .OnLayer(engine::LayerMask::UI)
                              .WithAtlas("UIIngame")
                              .WithFontSize(34)
                              .WithButtonSprite("ingame_button");

// The coin rows of the layout, left to right.
constexpr eAbilityType kCoinRows[] = {eAbilityType::AT_ATK, eAbilityType::AT_ATKSpd, eAbilityType::AT_HP,
                                      eAbilityType::AT_HPRegen};
// Slot buttons of the wheel: the battle holds at most three drop skills.
constexpr int kSlotCount = 3;
// Gold-dungeon wave markers.
constexpr int kGoldWaveMarkers = 5;
// Each flash gets its own tween and play list, so the two can run independently of each other.
constexpr int kHitFlashes = 2;
// Slots on a rim this wide lie more than a slot apart at the wheel's step, so none covers another.
constexpr int kWheelRadius = 320;
// Neighbouring slot centres lie 2 * 320 * sin(step / 2) apart. For that to exceed 110 the wheel's
// step must stay above about 20 degrees, so check the step, the radius and this size together when
// changing one of them.
constexpr int kSlotSize = 110;

// Makes a sprite that can be drawn in part, as gauges and cooldown covers need. The fill direction
// keeps its default here; callers that want a clock-like sweep set Radial360 on the result.
ui::Sprite* Filled(GameObject* parent, const std::string& name, const std::string& sprite, int w, int h,
                   int depth, Vector3 pos = {}) {
    ui::Sprite* s = B.Sprite(parent, name, sprite, w, h, depth, pos);
    s->type = ui::SpriteType::Filled;
    return s;
}

// A bar: its object, background, fill, level and explanation labels.
EXPBar MakeBar(GameObject* parent, const std::string& name, Vector3 pos, const std::string& fill) {
    EXPBar bar;
    ui::Sprite* back = B.Sprite(parent, name, "bar_bg", 700, 44, 2, pos);
    // The background's object stands for the whole bar: the fill and both labels are its children,
    // so switching obj off hides them all, as is done for the boss bar.
    bar.obj = Ref<GameObject>(back->gameObject());
    // The fill is 10 narrower and 8 lower than its background, which leaves a rim of 5 at the
    // sides and 4 above and below. Its depth of 3 puts it over the background at 2 and under the
    // labels at 4.
    bar.gauge = Ref<ui::Sprite>(Filled(back->gameObject(), "gauge", fill, 690, 36, 3));
    // The bar reaches 350 to each side of its centre, so -400 centres the level 50 beyond its left
    // end, clear of the explanation text in the middle.
    bar.lv = Ref<ui::Label>(B.Label(back->gameObject(), "lv", 90, 44, 4, {-400, 0, 0}));
    bar.explain = Ref<ui::Label>(B.Label(back->gameObject(), "explain", 680, 40, 4, {}, 28));
    return bar;
}

// The background sprite's name is derived from the object's name: "autoBtn" asks for "autoBtn_bg".
// Renaming a button therefore also changes which sprite it looks up.
ui::Button* MakeButton(PopupIngame* hud, GameObject* board, const std::string& name, Vector3 pos,
                       void (PopupIngame::*action)()) {
    ui::Button* b = B.Button(board, name, 120, 120, 10, pos, name + "_bg");
    b->onClick.Add(ui::Handler(hud, action));
    return b;
}

void BuildWaveStrip(PopupIngame* hud, GameObject* group) {
    GameObject* info = B.Child(group, "waveInfo", {0, 820, 0});
    auto* panel = info->AddComponent<ui::Panel>();
    panel->depth = 1;
    // Icons beyond the panel's 600 by 120 window are cut off with a soft edge. At 120 per grid
    // cell that window is five cells wide, so changing cellWidth changes how many waves can be
    // seen at once.
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(600.0f, 120.0f);
    GameObject* gridObj = B.Child(info, "grid");
    // The grid starts empty. Its cells are sized for the Icon_WaveInfo template, whose largest
    // sprite is 90 by 90 and so fits into 120 by 100.
    auto* grid = gridObj->AddComponent<ui::Grid>();
    grid->cellWidth = 120.0f;
    grid->cellHeight = 100.0f;
    grid->pivot = ui::Pivot::Left;
    hud->waveInfo.panel = Ref<ui::Panel>(panel);
    hud->waveInfo.grid = Ref<ui::Grid>(grid);
}

void BuildDungeon(PopupIngame* hud, GameObject* group) {
    GameObject* gold = B.Child(group, "goldDungeon", {0, 820, 0});
    // The 2 is the middle index of five markers, giving x = -160, -80, 0, 80 and 160. It does not
    // follow kGoldWaveMarkers: with another count the row would sit off centre until the 2 is
    // changed too.
    for (int k = 0; k < kGoldWaveMarkers; ++k)
        hud->goldDungeonWaveList.emplace_back(
            B.Sprite(gold, "waveMarker", "wave_marker", 60, 60, 3, {static_cast<float>(k - 2) * 80.0f, 0, 0})
                ->gameObject());
    // Unlike the gold dungeon, this group gets no children here; it is made so that dungeonList
    // has an object for it.
    GameObject* dia = B.Child(group, "diaDungeon", {0, 820, 0});
    // The order matters to anyone who indexes the list: gold is 0 and dia is 1. The name, time and
    // gauge below hang on the group itself, so switching between these two leaves them showing.
    hud->dungeonList = {Ref<GameObject>(gold), Ref<GameObject>(dia)};
    hud->dungeonName = Ref<ui::Label>(B.Label(group, "dungeonName", 700, 60, 4, {0, 900, 0}, 40));
    hud->dungeonRemainTime = Ref<ui::Label>(B.Label(group, "dungeonRemainTime", 300, 50, 5, {0, 740, 0}));
    ui::Sprite* back = B.Sprite(group, "dungeonRemainGauge", "bar_bg", 700, 30, 3, {0, 700, 0});
    // The progress bar sits on the background's object and drives the child fill, so hiding that
    // one object takes the whole gauge away.
    auto* bar = back->gameObject()->AddComponent<ui::ProgressBar>();
    bar->foregroundWidget = Ref<ui::Widget>(Filled(back->gameObject(), "fill", "bar_time", 690, 24, 4));
    bar->backgroundWidget = Ref<ui::Widget>(back);
    hud->dungeonRemainGauge = Ref<ui::ProgressBar>(bar);
}

// Needs root as well as board, because the UI camera is a child of the root and not of the board.
void BuildUserInterface(PopupIngame* hud, GameObject* board, GameObject* root) {
    PopupIngame::UserInterface& u = hud->userInterface;
    GameObject* goldObj = B.Child(board, "goldInfo", {-380, 900, 0});
    B.Sprite(goldObj, "goldIcon", "gold_icon", 50, 50, 3, {-80, 0, 0});
    u.gold = Ref<ui::Label>(B.Label(goldObj, "gold", 200, 50, 4, {40, 0, 0}));
    // A short pop for the gold count: it jumps to 1.2 times its size and settles back to normal in
    // 0.2 seconds. It ends at exactly one, so repeated plays cannot leave the label enlarged.
    auto* pulse = u.gold->gameObject()->AddComponent<ui::TweenScale>();
    pulse->from = Vector3(1.2f, 1.2f, 1.0f);
    pulse->to = Vector3::one();
    pulse->duration = 0.2f;
    // Left enabled, the tween would play by itself as soon as the HUD appears; disabled, it waits
    // to be started through goldTweens.
    pulse->SetEnabled(false);
    u.goldTweens = {Ref<ui::Tweener>(pulse)};
    u.goldPos = Ref<engine::Transform>(B.Child(goldObj, "goldPos", {0, -60, 0})->transform());
    // Relies on UiRoot giving the root a child named "Camera" that carries a UICamera; the lookup
    // is by that exact name.
    u.uiCam =
        Ref<ui::UICamera>(root->transform()->Find("Camera")->gameObject()->GetComponent<ui::UICamera>());

    GameObject* bilboard = B.Child(board, "uibilboard");
    StoryBoard_Clone::Add(bilboard, eTotorialActionTargetType::TATT_TowerUIBilboard, CopyAction::None);
    u.uibilboard = Ref<engine::Transform>(bilboard->transform());
    // The gauge hangs 200 below the billboard's origin as its child, so moving uibilboard carries
    // it along, while towerGaugeTrans allows the gauge to be shifted on its own.
    ui::Sprite* gaugeBack = B.Sprite(bilboard, "towerGauge", "tower_gauge_bg", 200, 24, 2, {0, -200, 0});
    u.towerGaugeTrans = Ref<engine::Transform>(gaugeBack->transform());
    u.towerHpGauge =
        Ref<ui::Sprite>(Filled(gaugeBack->gameObject(), "towerHpGauge", "tower_gauge", 194, 18, 3));

    ui::Label* talk = B.Label(board, "characterText", 800, 80, 20, {0, 120, 0}, 36);
    // The line stays fully visible for 2 seconds and then fades over half a second, so it is gone
    // 2.5 seconds after the tween starts. Longer texts need a longer delay here.
    auto* fade = talk->gameObject()->AddComponent<ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->delay = 2.0f;
    fade->duration = 0.5f;
    fade->SetEnabled(false);
    auto* player = talk->gameObject()->AddComponent<ui::TweenPlayer>();
    // The player targets the label's own object, which is where the fade tween sits; moving the
    // tween to another object means changing this target as well.
    player->tweenTarget = Ref<GameObject>(talk->gameObject());
    u.characterText = Ref<ui::Label>(talk);
    u.tweenPlayer = Ref<ui::TweenPlayer>(player);
}

void BuildShield(PopupIngame* hud, GameObject* board) {
    GameObject* shield = B.Child(board, "shieldObj", {-440, 560, 0});
    hud->shieldObj = Ref<GameObject>(shield);
    hud->shieldImg =
        Ref<ui::Sprite>(B.Sprite(shield, "shieldImg", "Icon_PickSkill_NWeapon_Shield", 90, 90, 3));
    ui::Sprite* cool = Filled(shield, "shieldCool", "shield_cool", 90, 90, 4);
    // The cover sweeps round like a clock hand. It lies at depth 4, between the shield icon at 3
    // and the count at 5, so the number stays readable while the icon is covered.
    cool->fillDirection = ui::FillDirection::Radial360;
    hud->shieldCool = Ref<ui::Sprite>(cool);
    hud->shieldCnt = Ref<ui::Label>(B.Label(shield, "shieldCnt", 60, 40, 5, {30, -30, 0}, 28));
    // Hidden until the tower holds a hit skill.
    shield->SetActive(false);
}

void BuildSkillWheel(PopupIngame* hud, GameObject* board) {
    GameObject* info = B.Child(board, "skillInfo", {-440, -820, 0});
    GameObject* wheel =
        B.Sprite(info, "obj", "skill_wheel", 2 * kWheelRadius, 2 * kWheelRadius, 2)->gameObject();
    // Both ends are zero, so the wheel rests with slot 0 in front. Whoever turns it has to set the
    // ends first, since playing the tween as built moves nothing.
    auto* turn = wheel->AddComponent<ui::TweenRotation>();
    turn->from = Vector3::zero();
    turn->to = Vector3::zero();
    turn->SetEnabled(false);
    hud->skillInfo.obj = Ref<GameObject>(wheel);
    hud->skillInfo.tween = Ref<ui::TweenRotation>(turn);
    for (int k = 0; k < kSlotCount; ++k) {
        // Slots lie on the wheel's rim, one step of the wheel apart, so turning it brings each in front.
        const float angle = -static_cast<float>(k) * PopupIngame::kWheelStepDegrees;
        const float rad = angle * engine::Mathf::Deg2Rad;
        // Slot 0 lands at (0, 320), the top of the rim. The angle is negative and the sine is
        // negated again, so later slots go clockwise to the right: with a step of 30 degrees slot
        // 1 would be at (160, 277). Turning the wheel by k steps counter-clockwise brings slot k
        // to the top.
        const Vector3 pos(std::sin(rad) * -kWheelRadius, std::cos(rad) * kWheelRadius, 0.0f);
        ui::Button* btn = B.Button(wheel, "SkillBtn", kSlotSize, kSlotSize, 10, pos, "skill_slot");
        GameObject* slotObj = btn->gameObject();
        auto* slot = slotObj->AddComponent<IngameSkillButton>();
        // Only the first slot is a tutorial target. The method is passed as text, so the compiler
        // will not notice if it is renamed elsewhere.
        if (k == 0)
            StoryBoard_Clone::Add(slotObj, eTotorialActionTargetType::TATT_DropSkill_1Slot,
                                  CopyAction::UIButton, "CopyEquipSkillData");
        slot->Btn = Ref<ui::Button>(btn);
        slot->bg = Ref<ui::Sprite>(slotObj->GetComponent<ui::Sprite>());
        // All of the slot's art hangs under this one child, apart from the button's own
        // background, so it can be moved, scaled or turned without touching the button.
        GameObject* iconRoot = B.Child(slotObj, "icon");
        slot->skillIcon = Ref<ui::Sprite>(B.Sprite(iconRoot, "skillIcon", "", 90, 90, 11));
        slot->on = Ref<ui::Sprite>(B.Sprite(iconRoot, "on", "skill_on", 110, 110, 12));
        ui::Sprite* off = Filled(iconRoot, "off", "skill_off", 110, 110, 13);
        // The cooldown cover sweeps round like the shield's. It starts inactive, as does the timer
        // over it, so a fresh slot does not look as if it were cooling down.
        off->fillDirection = ui::FillDirection::Radial360;
        off->gameObject()->SetActive(false);
        slot->off = Ref<ui::Sprite>(off);
        ui::Label* cool = B.Label(iconRoot, "coolTimer", 80, 50, 14);
        cool->gameObject()->SetActive(false);
        slot->coolTimer = Ref<ui::Label>(cool);
        // The lock is left active, unlike the cover, the timer and the unlock flash: a slot that
        // is switched on shows as locked until something clears it.
        GameObject* lock = B.Sprite(iconRoot, "lockObj", "skill_lock", 60, 60, 15)->gameObject();
        slot->lockObj = Ref<GameObject>(lock);
        GameObject* flash = B.Sprite(iconRoot, "unlockEffect", "skill_unlock", 140, 140, 16)->gameObject();
        flash->SetActive(false);
        slot->effect = {Ref<GameObject>(flash)};
        // The whole slot starts hidden, so the wheel shows no slots until they are switched on one
        // by one.
        slotObj->SetActive(false);
        // The two lists are filled together, so index k means the same slot in both; keep them in
        // step when adding or removing slots.
        hud->skillBtnList.emplace_back(slot);
        hud->skillInfo.skillIcons.emplace_back(iconRoot);
    }
    // The effect's parent is info and not the wheel, so it does not turn with the slots. At (0,
    // 320) it stays over the top of the rim, where the front slot comes to rest.
    GameObject* take =
        B.Sprite(info, "skillTakeEffect", "skill_take", 200, 200, 20, {0, kWheelRadius, 0})->gameObject();
    take->SetActive(false);
    hud->skillTakeEffect = Ref<GameObject>(take);
}

void BuildCoinRows(PopupIngame* hud, GameObject* board) {
    GameObject* rows = B.Child(board, "levelUpObjs", {120, -820, 0});
    const int n = static_cast<int>(std::size(kCoinRows));
    for (int k = 0; k < n; ++k) {
        // Centres the rows for any count: with four, 2k - 3 gives -3, -1, 1 and 3, so x is -315,
        // -105, 105 and 315. The spacing of 210 leaves a gap of 10 between buttons that are 200
        // wide.
        GameObject* rowObj =
            B.Child(rows, "StatusLevelList", {static_cast<float>(2 * k - (n - 1)) * 105.0f, 0, 0});
        auto* row = rowObj->AddComponent<StatusLevelList>();
        // The row's ability has to be set here: StatusLevelList uses it to find its attribute row
        // when SetCoinInfo runs without an earlier Set.
        row->abilityType = kCoinRows[k];
        if (kCoinRows[k] == eAbilityType::AT_ATK)
            StoryBoard_Clone::Add(rowObj, eTotorialActionTargetType::TATT_IngameCoin,
                                  CopyAction::EventTrigger);
        // Background, touch area and click trigger share one object, and the row's other widgets
        // are its children. StatusLevelList::SetActive switches just this object, so a hidden row
        // keeps its own object and component active.
        ui::Sprite* bg = B.Sprite(rowObj, "trigger", "damage_button", 200, 220, 5);
        bg->gameObject()->AddComponent<ui::TouchCollider>();
        auto* trigger = bg->gameObject()->AddComponent<ui::EventTrigger>();
        // The click goes to the row, not straight to the HUD. The row then searches its parents
        // for PopupIngame, so rows have to stay somewhere below the HUD's root.
        trigger->onClick.Add(ui::Handler(row, &StatusLevelList::OnClickTrigger));
        GameObject* t = bg->gameObject();
        row->trigger = Ref<ui::EventTrigger>(trigger);
        row->bg = Ref<ui::Sprite>(bg);
        row->img = Ref<ui::Sprite>(B.Sprite(t, "img", "", 70, 70, 6, {-70, 60, 0}));
        row->sName = Ref<ui::Label>(B.Label(t, "sName", 220, 36, 6, {0, 80, 0}, 26));
        row->curValue = Ref<ui::Label>(B.Label(t, "curValue", 100, 36, 6, {-55, 10, 0}, 26));
        row->arrow =
            Ref<GameObject>(B.Sprite(t, "arrow", "arrow_right", 30, 30, 6, {0, 10, 0})->gameObject());
        row->nextValue = Ref<ui::Label>(B.Label(t, "nextValue", 100, 36, 6, {55, 10, 0}, 26));
        row->needFinanceIcon =
            Ref<ui::Sprite>(B.Sprite(t, "needFinanceIcon", "coin_01", 40, 40, 6, {-50, -60, 0}));
        // Both fields point to one sprite: the icon name written through financeImg and the hiding
        // done through needFinanceIcon act on the same widget.
        row->financeImg = row->needFinanceIcon;
        row->needCoin = Ref<ui::Label>(B.Label(t, "needCoin", 120, 40, 6, {20, -60, 0}, 30));
        // As large as the button and one depth above its other widgets, so it covers the entire
        // row. It starts hidden, and the row decides about it in SetCoinInfo and CheckFinance.
        GameObject* lock = B.Sprite(t, "lockObj", "row_lock", 200, 220, 7)->gameObject();
        lock->SetActive(false);
        row->lockObj = Ref<GameObject>(lock);
        hud->levelUpObjs.emplace_back(row);
    }
}

GameObject* BuildIngame() {
    GameObject* root = B.UiRoot("PopupIngame");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    // The component comes before the content because every helper below writes its references
    // straight into it.
    auto* hud = root->AddComponent<PopupIngame>();
    hud->root = Ref<ui::Root>(r);
    // The screen dims nothing and takes no touch between its controls: the battle stays visible.
    GameObject* board = B.Child(root, "Board");

    GameObject* mainGroup = B.Child(board, "mainGroup");
    GameObject* dungeonGroup = B.Child(board, "dungeonGroup");
    // The order is main first, dungeon second. The bars, buttons, wheel and coin rows are children
    // of the board, so switching between these groups does not affect them.
    hud->uiList = {Ref<GameObject>(mainGroup), Ref<GameObject>(dungeonGroup)};
    BuildWaveStrip(hud, mainGroup);
    BuildDungeon(hud, dungeonGroup);

    hud->expBar = MakeBar(board, "expBar", {0, 720, 0}, "exp_gauge");
    StoryBoard_Clone::Add(hud->expBar.obj.Get(), eTotorialActionTargetType::TATT_EXPGauge, CopyAction::None);
    // As a child of the bar, the flash disappears with it. It is 20 wider and 16 taller than the
    // background, so it shows past the edges.
    GameObject* flash = B.Sprite(hud->expBar.obj.Get(), "expEffect", "exp_flash", 720, 60, 5)->gameObject();
    flash->SetActive(false);
    hud->expEffect = Ref<GameObject>(flash);
    hud->bossHPBar = MakeBar(board, "bossHPBar", {0, 640, 0}, "boss_gauge");
    hud->bossHPBar.obj->SetActive(false);

    BuildUserInterface(hud, board, root);

    ui::Button* autoButton =
        MakeButton(hud, board, "autoBtn", {440, -300, 0}, &PopupIngame::OnClickSkillAuto);
    hud->autoBtn.btn = Ref<ui::Button>(autoButton);
    StoryBoard_Clone::Add(autoButton->gameObject(), eTotorialActionTargetType::TATT_AutoPlayBtn,
                          CopyAction::UIButton);
    hud->autoBtn.bG = Ref<ui::Sprite>(autoButton->GetComponent<ui::Sprite>());
    hud->autoBtn.icon =
        Ref<ui::Sprite>(B.Sprite(autoButton->gameObject(), "icon", "auto_button_icon_02", 80, 80, 11));
    GameObject* autoGlow =
        B.Sprite(autoButton->gameObject(), "effect", "auto_glow", 140, 140, 12)->gameObject();
    autoGlow->SetActive(false);
    hud->autoBtn.effect = Ref<GameObject>(autoGlow);

    ui::Button* speed =
        MakeButton(hud, board, "ingameSpeedBtn", {440, -430, 0}, &PopupIngame::OnClickChangeIngameSpeed);
    hud->ingameSpeedBtn.btn = Ref<ui::Button>(speed);
    StoryBoard_Clone::Add(speed->gameObject(), eTotorialActionTargetType::TATT_X2Btn, CopyAction::UIButton);
    hud->ingameSpeedBtn.icon = Ref<ui::Sprite>(B.Sprite(speed->gameObject(), "icon", "x1_icon", 80, 80, 11));
    hud->ingameSpeedBtn.explain =
        Ref<ui::Label>(B.Label(speed->gameObject(), "explain", 100, 40, 12, {0, -40, 0}));
    // The speed button is built complete but hidden, so its references are valid before it is ever
    // shown.
    speed->gameObject()->SetActive(false);

    ui::Button* zoom = MakeButton(hud, board, "zoomBtn", {440, -560, 0}, &PopupIngame::OnChangeZoom);
    hud->camModeLb = Ref<ui::Label>(B.Label(zoom->gameObject(), "camModeLb", 60, 40, 11, {30, -30, 0}));
    // No reference to the pause and home buttons is kept in the HUD; they are tied to it through
    // their click handlers alone.
    MakeButton(hud, board, "pauseBtn", {460, 900, 0}, &PopupIngame::OnClickPause);
    MakeButton(hud, board, "homeBtn", {330, 900, 0}, &PopupIngame::OnClickHome);

    BuildShield(hud, board);
    BuildSkillWheel(hud, board);
    BuildCoinRows(hud, board);

    for (int k = 0; k < kHitFlashes; ++k) {
        // Covers the full 1080 by 1920 layout set on the root above. Depth 30 lies over the
        // board's other widgets, which go up to 20, so resizing the layout or adding deeper
        // widgets means revisiting these numbers.
        ui::Sprite* red = B.Sprite(board, "hitEffect", "hit_flash", 1080, 1920, 30);
        // The alpha of zero keeps the overlay invisible until its first play; an opaque start
        // would cover the battle.
        red->color = engine::Color(1.0f, 0.0f, 0.0f, 0.0f);
        // The play list shows a flash's start state between hits, so the start is the clear one: the red
        // rises over the flash and is gone when it ends.
        auto* pulse = red->gameObject()->AddComponent<ui::TweenAlpha>();
        pulse->from = 0.0f;
        pulse->to = 0.4f;
        pulse->method = ui::TweenMethod::EaseIn;
        pulse->duration = 0.3f;
        pulse->SetEnabled(false);
        hud->hitEffectList.emplace_back(red->gameObject()->AddComponent<TweenPlayList>());
    }

    GameObject* floating = B.Child(board, "panelObj");
    // A panel of its own separates what is put under it from the board's widgets, and its depth of
    // 5 ranks it over the wave strip's panel at 1.
    floating->AddComponent<ui::Panel>()->depth = 5;
    hud->panelObj = Ref<GameObject>(floating);
    return root;
}

// ---- Pooled widgets and icons ------------------------------------------------------------------------

GameObject* PooledRoot(const std::string& name) {
    GameObject* root = B.Root(name);
    // GameManager::MakeObject hands its result back as this component, as
    // StatusLevelList::MakeStatusUpEffect shows. The wave and skill icons start from a plain root
    // and do not carry it.
    root->AddComponent<ObjectPoolReturn>();
    return root;
}

GameObject* BuildDropSkillBox() {
    GameObject* root = PooledRoot("DropSkillBox");
    B.Sprite(root, "box", "drop_box", 80, 80, 40);
    // The flight has no ends or duration here and is disabled, so the code that launches a box
    // must fill them in before enabling it.
    auto* fly = root->AddComponent<ui::TweenPosition>();
    fly->SetEnabled(false);
    auto* anim = root->AddComponent<engine::Animation>();
    root->AddComponent<DropSkillBox>()->anim = Ref<engine::Animation>(anim);
    StoryBoard_Clone::Add(root, eTotorialActionTargetType::TATT_DropSkillBox, CopyAction::None);
    return root;
}

GameObject* BuildHPgauge() {
    GameObject* root = PooledRoot("HPgauge");
    B.Sprite(root, "bg", "enemy_gauge_bg", 80, 12, 30);
    auto* gauge = root->AddComponent<HPgauge>();
    // The fill leaves a rim of 2 on each side: 76 by 8 inside 80 by 12.
    gauge->img = Ref<ui::Sprite>(Filled(root, "img", "enemy_gauge", 76, 8, 31));
    return root;
}

// A banner that grows in and fades out (the warning, the boss's entry and a row's level-up).
GameObject* BuildBanner(const std::string& name, const std::string& sprite, int w, int h) {
    GameObject* root = PooledRoot(name);
    ui::Sprite* s = B.Sprite(root, "banner", sprite, w, h, 45);
    // Both tweens stay enabled, unlike those of the HUD, so a banner plays without being started.
    // It grows until 0.3 seconds, holds until 0.8 and is faded out at 1.1; a shorter lifetime at
    // the caller cuts the fade off.
    auto* grow = s->gameObject()->AddComponent<ui::TweenScale>();
    grow->from = Vector3(0.6f, 0.6f, 1.0f);
    grow->to = Vector3::one();
    grow->duration = 0.3f;
    auto* fade = s->gameObject()->AddComponent<ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->delay = 0.8f;
    fade->duration = 0.3f;
    return root;
}

GameObject* BuildTakeGold() {
    GameObject* root = PooledRoot("TakeGold_Effect");
    auto* effect = root->AddComponent<TakeGold_Effect>();
    effect->img = Ref<ui::Sprite>(B.Sprite(root, "img", "gold_icon", 40, 40, 40, {-40, 0, 0}));
    effect->label = Ref<ui::Label>(B.Label(root, "label", 120, 40, 41, {30, 0, 0}, 28));
    // The rise moves the root itself, starting from zero, so the pickup's place has to come from
    // its parent: an offset set on the root would be overwritten.
    auto* rise = root->AddComponent<ui::TweenPosition>();
    rise->from = Vector3::zero();
    rise->to = Vector3(0.0f, 50.0f, 0.0f);
    rise->duration = 0.5f;
    return root;
}

GameObject* BuildWaveIcon() {
    GameObject* root = B.Root("Icon_WaveInfo");
    auto* icon = root->AddComponent<Icon_WaveInfo>();
    icon->bg = Ref<ui::Sprite>(B.Sprite(root, "bg", "wave_icon_01", 70, 70, 3));
    ui::Sprite* boss = B.Sprite(root, "boosImg", "wave_icon_boss_01", 90, 90, 3);
    // An icon starts as an ordinary wave, with the boss picture hidden.
    boss->gameObject()->SetActive(false);
    icon->boosImg = Ref<ui::Sprite>(boss);
    // The number is a child of the ordinary background, so hiding that background for a boss wave
    // hides the number with it.
    icon->wave = Ref<ui::Label>(B.Label(icon->bg.Get()->gameObject(), "wave", 60, 40, 4, {}, 28));
    return root;
}

GameObject* BuildSkillIcon() {
    GameObject* root = B.Root("Icon_Skill");
    auto* icon = root->AddComponent<Icon_Skill>();
    ui::Button* btn = B.Button(root, "btn", 160, 160, 10, {}, "skill_icon_bg");
    icon->btn = Ref<ui::Button>(btn);
    icon->img = Ref<ui::Sprite>(B.Sprite(btn->gameObject(), "img", "", 130, 130, 11));
    GameObject* lock = B.Sprite(btn->gameObject(), "lockObj", "icon_lock", 160, 160, 12)->gameObject();
    lock->SetActive(false);
    icon->lockObj = Ref<GameObject>(lock);
    // Centred at 55 with a size of 50, the mark reaches 80 in both directions, exactly the corner
    // of the 160 by 160 button. Like the lock, it is hidden until the icon is filled.
    GameObject* equip =
        B.Sprite(btn->gameObject(), "equipObj", "icon_equip", 50, 50, 13, {55, 55, 0})->gameObject();
    equip->SetActive(false);
    icon->equipObj = Ref<GameObject>(equip);
    return root;
}

}  // namespace

// Hands over builder functions under their load paths; nothing is built at this point. It has to
// run before any of these paths is requested, and a path changed here must be changed where it is
// loaded.
void PopupIngame::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildIngame);
    PopupDropSkillInfo::RegisterTemplate();
    engine::Resources::RegisterTemplate("UI/Prefab/DropSkillBox", BuildDropSkillBox);
    engine::Resources::RegisterTemplate("UI/Prefab/HPgauge", BuildHPgauge);
    // A builder takes no arguments, so the lambdas supply each banner's name, sprite and size to
    // the shared BuildBanner.
    engine::Resources::RegisterTemplate("UI/Prefab/WarningCreateEffect", [] {
        return BuildBanner("WarningCreateEffect", "warning_banner", 900, 200);
    });
    engine::Resources::RegisterTemplate("UI/Prefab/BossCreateEffect", [] {
        return BuildBanner("BossCreateEffect", "boss_banner", 900, 240);
    });
    engine::Resources::RegisterTemplate("UI/Prefab/StatusUpEffect",
                                        [] { return BuildBanner("StatusUpEffect", "status_up", 240, 220); });
    engine::Resources::RegisterTemplate("UI/Prefab/TakeGold_Effect", BuildTakeGold);
    engine::Resources::RegisterTemplate("UI/List/Icon_WaveInfo", BuildWaveIcon);
    engine::Resources::RegisterTemplate("UI/List/Icon_Skill", BuildSkillIcon);
}
