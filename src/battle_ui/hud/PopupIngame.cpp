/*
 * Draws the battle screen from the live IngameData and passes button presses back to it.
 * InitIngame has to run first: it hides all groups, shows the one of the battle's mode and, in the
 * main stage, builds the wave strip whose icons and positions OnSpawnEnemy later indexes by wave.
 * From then on the battle's hooks push single changes, while Update polls what runs by time: the
 * countdown, automatic drop skills, the shield's cooldown and the tower gauge during a camera
 * tween. Talk lines from several hooks meet in SetCharacterTalk, which decides by tutorial,
 * chapter, past lines and the label's state whether one appears.
 */
#include "battle_ui/hud/PopupIngame.h"

#include <algorithm>
#include <cmath>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/hud/Icon_WaveInfo.h"
#include "battle_ui/hud/IngameSkillButton.h"
#include "battle_ui/hud/StatusLevelList.h"
#include "battle_ui/popups/PopupIngamePause.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/helpers/TakeGold_Effect.h"
#include "framework/helpers/TweenPlayList.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundBGM.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::eDungeonGroupType;
using DLL_Datatables::eMonsterType;
using DLL_Datatables::eTutorialType;

namespace {

constexpr const char* kSheet = "ui_lobby";
// Texts of sheet "ui_lobby".
constexpr int kAmountKey = 5;
// Takes two values, current then maximum; shared by the EXP bar and the boss bar.
constexpr int kCurMaxKey = 7;
constexpr int kPlainNumberKey = 8;
constexpr int kMaxLevelKey = 9;
constexpr int kTutorialRefusedKey = 43;
constexpr int kCoinTalkKey = 45;
constexpr int kBossTalkKey = 47;
constexpr int kGoldTalkKey = 48;
constexpr int kHitTalkKey = 51;
constexpr int kLowHpTalkKey = 54;
constexpr int kCountdownKey = 129;
constexpr int kDungeonNameKey = 317;
constexpr int kHomeQuestionKey = 324;
constexpr int kPauseRefusedKey = 498;
constexpr const char* kWhite = "FFFFFF";

// Switches the widget's whole game object, not just the component, and skips an empty ref, so a
// template may lack the widget.
template <typename W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Hidden, then shown: the object's effects and tweens start again.
void Restart(const engine::Ref<engine::GameObject>& go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

// Asked by the auto, speed, zoom and pause buttons, which answer with a notice instead of acting.
// The home button does not ask it.
bool InBasicTutorial() {
    return StoryBoard::tutoType == eTutorialType::TT_IngameBasic;
}

// The battle's tower record, or none without a battle.
const TowerInfo* Tower() {
    // The pointer leads into the battle's own record, so use it at once and don't keep it past the
    // battle's life.
    const IngameData* battle = IngameData::Existing();
    return battle ? &battle->towerInfo : nullptr;
}

}  // namespace

// ---- Creation and frame ----------------------------------------------------------------------------

void PopupIngame::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

void PopupIngame::OnEnable() {
    PopupBase::OnEnable();
    const IngameData* battle = IngameData::Existing();
    // Without a battle the screen counts as the main stage; InitIngame takes the same default, so
    // music and layout agree.
    const eDungeonGroupType mode = battle ? battle->ingameMode : eDungeonGroupType::DGT_MainStage;
    const bool dungeon = mode == eDungeonGroupType::DGT_Gold || mode == eDungeonGroupType::DGT_Dia;
    SoundBGM::Instance()->Play(dungeon ? "BGM_Ingame_Dungeon_00" : "BGM_Ingame_00");
}

void PopupIngame::Update() {
    OnUpdateGameContentsTimer();
    IngameData* battle = IngameData::Existing();
    if (battle && battle->isAutoPlay) UpdateAutoDropSkill();
    // The gauge is recomputed per frame only while a camera tween runs. OnSyncCamTween raises the
    // flag, and the tween's finish handler lowers it and places the gauge one last time.
    if (isBottomPlayTween) UpdateTowerGaugePos();
    if (shieldCool) {
        const CountDownTimer* charge = battle ? &battle->equipSkills.chargeTimer : nullptr;
        // The skill and its evolution charge under different indices, and the plain skill's is
        // looked up first. An index of 0 or more also proves that `charge` is not null, which the
        // fill below relies on.
        int32_t idx = -1;
        if (charge && charge->ExistIndex(kShieldChargeIdx))
            idx = kShieldChargeIdx;
        else if (charge && charge->ExistIndex(kShieldEvolutionChargeIdx))
            idx = kShieldEvolutionChargeIdx;
        // The fill is what is left of the charge: a timer at 0.25 gives 0.75. With no charge
        // running it is 0, so no shade stays behind.
        shieldCool->SetFillAmount(idx < 0 ? 0.0f : 1.0f - charge->GetTimerFloatPercent(idx));
    }
}

// The slot is ignored. A whole extra frame step runs, which includes an automatic drop skill
// attempt while auto play is on.
void PopupIngame::OnChangeIngameCostume(int32_t) {
    Update();
}

void PopupIngame::OnUpdateGameContentsTimer() {
    IngameData* battle = IngameData::Existing();
    // A battle without the dungeon's end timer leaves the countdown widgets as they stand, so
    // Update can call this in every mode.
    if (!battle || !battle->timer.ExistIndex(GameUtils::dungeonGameEnd_Idx)) return;
    const CountDownTimer& timer = battle->timer;
    if (dungeonRemainGauge)
        dungeonRemainGauge->Set(
            std::clamp(1.0f - timer.GetTimerFloatPercent(GameUtils::dungeonGameEnd_Idx), 0.0f, 1.0f), false);
    // Held at 0 before the cut to whole seconds, so an overrun timer can't print negative parts.
    // With 75.9 seconds left, whole is 75 and the text gets 1 and 15; during the last second it
    // gets 0 and 0.
    const float remain = std::max(0.0f, timer.RemainTime(GameUtils::dungeonGameEnd_Idx));
    const int32_t whole = static_cast<int32_t>(remain);
    if (dungeonRemainTime)
        dungeonRemainTime->SetText(NuvLocalization::Format(kSheet, kCountdownKey, whole / 60, whole % 60));
}

// ---- Set-up ----------------------------------------------------------------------------------------

void PopupIngame::InitIngame(const EnemySpawnController::cChapterSpawnInfo& chapterInfo) {
    // All groups go dark before one is lit, so setting up again for another mode leaves nothing of
    // the old one. This also clears the gold dungeon's wave markers, which OnSpawnEnemy only ever
    // turns on.
    for (const auto* list : {&uiList, &dungeonList, &goldDungeonWaveList})
        for (const auto& go : *list) Show(go, false);
    const IngameData* battle = IngameData::Existing();
    const eDungeonGroupType mode = battle ? battle->ingameMode : eDungeonGroupType::DGT_MainStage;
    if (mode == eDungeonGroupType::DGT_Gold || mode == eDungeonGroupType::DGT_Dia) {
        if (uiList.size() > 1) Show(uiList[1], true);
        const size_t group = mode == eDungeonGroupType::DGT_Gold ? 0 : 1;
        if (dungeonList.size() > group) Show(dungeonList[group], true);
        InitDungeon(chapterInfo);
    } else {
        if (!uiList.empty()) Show(uiList[0], true);
        InitMain(chapterInfo);
    }
    // Dense waves reuse these instead of making more.
    GameManager* gm = GameManager::Instance();
    if (gm->GetObjectCount(kHPGauge) < kHPGaugePool)
        ObjectPoolManager::Instance()->PreLoad(kHPGauge, true, kHPGaugePool, LoadType::UIPrefab);
    if (gm->GetObjectCount(kNumberText) < kNumberTextPool)
        ObjectPoolManager::Instance()->PreLoad(kNumberText, true, kNumberTextPool, LoadType::UIPrefab);
}

void PopupIngame::InitMain(const EnemySpawnController::cChapterSpawnInfo& chapterInfo) {
    GameManager* gm = GameManager::Instance();
    engine::ui::Grid* grid = waveInfo.grid.Get();
    // Emptied even when there is no grid: OnSpawnEnemy then finds no icons and no positions and
    // leaves the strip alone. The two lists run in parallel, with the hidden start marker at index
    // 0 in both.
    waveInfo.waveIcons.clear();
    waveInfo.initPositions.clear();
    if (grid) {
        // Detached at once: a reposition in this frame must not count the old icons.
        const std::vector<engine::Transform*> old = grid->transform()->children();
        // Walks a copy, because detaching a child changes the grid's own child list.
        for (engine::Transform* child : old) {
            child->SetParent(nullptr, false);
            engine::Destroy(child->gameObject());
        }
        // Gives null when no icon could be made, and then adds nothing to waveIcons, so the list
        // stays in step with the grid's children.
        auto addIcon = [&]() -> Icon_WaveInfo* {
            Icon_WaveInfo* icon = gm->MakeIcon<Icon_WaveInfo>(
                grid->gameObject(), std::string(Icon_WaveInfo::kTemplateName), false);
            if (icon) waveInfo.waveIcons.emplace_back(icon);
            return icon;
        };
        // The hidden start marker: the strip begins one cell before wave 1.
        if (Icon_WaveInfo* start = addIcon()) {
            if (start->wave) start->wave->SetText(NuvLocalization::Format(kSheet, kPlainNumberKey, 0));
            ShowWidget(start->boosImg, false);
            start->gameObject()->SetActive(false);
        }
        // Icons follow the plan's iteration order, but OnSpawnEnemy finds them by number. Icon d
        // stands for wave d only while the plan runs 1, 2, 3 and so on without gaps.
        for (const auto& [waveNo, info] : chapterInfo.wave) {
            Icon_WaveInfo* icon = addIcon();
            if (!icon) continue;
            if (info.isBoss) {
                icon->SetBoss();
            } else {
                if (icon->wave) icon->wave->SetText(NuvLocalization::Format(kSheet, kPlainNumberKey, waveNo));
                icon->SetWave();
            }
        }
        // As many cells per line as there are icons, so the strip stays in a single line however
        // long the chapter is.
        grid->maxPerLine = static_cast<int>(grid->transform()->childCount());
        // Back to the origin before measuring. The positions below are taken in panel space, so a
        // scroll left over from an earlier battle would otherwise be measured into them.
        grid->transform()->SetLocalPosition(engine::Vector3::zero());
        // Every icon counts for the strip's places, the hidden start marker too.
        grid->hideInactive = false;
        // Has to come before the loop below, which reads where the icons stand.
        grid->Reposition();
        engine::Transform* panelT =
            waveInfo.panel ? waveInfo.panel->transform() : grid->transform()->parent();
        // Stores, per icon, where the grid must go to bring that icon to the panel's x = 0. An
        // icon at x = 80 gives -80, with y and z kept as measured.
        for (engine::Transform* child : grid->transform()->children()) {
            const engine::Vector3 p =
                panelT ? panelT->InverseTransformPoint(child->position()) : child->localPosition();
            waveInfo.initPositions.emplace_back(-p.x, p.y, p.z);
        }
    }
    for (const auto& hit : hitEffectList)
        if (hit) hit->Init();
    chapterIdx = chapterInfo.chapter;
    for (const auto& row : levelUpObjs) {
        if (!row) continue;
        if (const auto* a = row->Attribute())
            row->Set(*a);
        else
            row->SetCoinInfo();
    }
    // Both buttons are redrawn from the battle's own settings, not reset, so they show what is
    // really in force.
    RefreshAutoButton();
    RefreshSpeedButton();
    InitCommon();
    if (engine::ui::TweenPlayer* player = userInterface.tweenPlayer.Get()) {
        // Cleared first, as set-up can run again and the hide handlers would pile up. The handler
        // holds the label rather than the popup. Hiding the label at the end also matters to
        // SetCharacterTalk, which turns down unforced lines while the label is active.
        player->onFinished.Clear();
        engine::Ref<engine::ui::Label> text = userInterface.characterText;
        player->onFinished.Add(engine::ui::Handler([text] { ShowWidget(text, false); }));
    }
    ShowWidget(userInterface.characterText, false);
    if (camModeLb)
        camModeLb->SetText(
            NuvLocalization::Format(kSheet, kPlainNumberKey, static_cast<int32_t>(camType) + 1));
    Show(shieldObj, false);
    if (shieldCool) shieldCool->SetFillAmount(0.0f);
    const EnterLobbyData* doc = gm->enterLobby.get();
    // Takes the last entry of the list, not the largest, so this relies on the list's order. No
    // document or an empty list counts as chapter 0.
    const int32_t lastClear = doc && !doc->clearChapterList.empty() ? doc->clearChapterList.back() : 0;
    if (ingameSpeedBtn.btn)
        ingameSpeedBtn.btn->gameObject()->SetActive(lastClear >=
                                                    DLL_Datatables::GameConst::IngameSpeedUp_MaxClaerChapter);
    // Borrowed from the boss's death to hide the boss bar, so a new battle starts without one.
    OnDeathBoss();
    Show(expEffect, false);
    // With no enemy and no row this only binds the held skills to the slots; no box flies.
    BindDropSkills(nullptr, nullptr);
    Show(skillTakeEffect, false);
    InitWheel();
}

void PopupIngame::InitDungeon(const EnemySpawnController::cChapterSpawnInfo& chapterInfo) {
    if (dungeonRemainGauge) dungeonRemainGauge->Set(1.0f, false);
    const IngameData* battle = IngameData::Existing();
    const eDungeonGroupType mode = battle ? battle->ingameMode : eDungeonGroupType::DGT_Gold;
    const DLL_Datatables::cDungeon_Attribute* row = nullptr;
    if (const TableManager* tables = TableManager::Instance()) {
        // The first row of the battle's group wins. When none matches, row stays null and the
        // title is built with an empty name.
        for (const auto& r : tables->Dungeon_DataTable.Dungeon_Attribute) {
            if (r.DungeonGroupType != mode) continue;
            row = &r;
            break;
        }
    }
    // The gold dungeon shows the tower gauge inside its own group, so the gauge is moved there,
    // and it needs the common reset. The diamond dungeon gets neither: its EXP, gold and tower HP
    // widgets are not touched here.
    if (mode == eDungeonGroupType::DGT_Gold) {
        if (userInterface.towerGaugeTrans && uiList.size() > 1 && uiList[1])
            userInterface.towerGaugeTrans->SetParent(uiList[1]->transform(), true);
        InitCommon();
    }
    if (dungeonName) {
        // The chapter is padded to two digits, so chapter 3 reads "03" in the title.
        const std::string name = row ? NuvLocalization::Format("ui_name", row->NameKey) : std::string();
        dungeonName->SetText(NuvLocalization::Format(kSheet, kDungeonNameKey, name,
                                                     engine::Format("{0:D2}", chapterInfo.chapter)));
    }
    chapterIdx = chapterInfo.chapter;
    // Draws the countdown right away instead of waiting for the next Update, provided the end
    // timer already exists.
    OnUpdateGameContentsTimer();
}

void PopupIngame::InitCommon() {
    // The argument carries nothing, since the handler reads level and EXP from the tower record.
    // Below the maximum level it can also start the delayed EXP flash.
    OnUpdate_Exp(0.0f);
    const IngameData* battle = IngameData::Existing();
    if (userInterface.gold)
        userInterface.gold->SetText(
            NuvLocalization::Format(kSheet, kPlainNumberKey, battle ? battle->gold : 0));
    if (userInterface.towerHpGauge) userInterface.towerHpGauge->SetFillAmount(1.0f);
}

void PopupIngame::InitHpPos(engine::Vector3 pos) {
    // Keeps the tower's world position only. The gauge doesn't move until UpdateTowerGaugePos
    // runs.
    userInterface.towerHpPosition = pos;
}

engine::Vector3 PopupIngame::WorldToPanel(engine::Vector3 pos) const {
    const engine::Camera* main = engine::Camera::main();
    const engine::ui::UICamera* ui = userInterface.uiCam.Get();
    engine::Vector3 world = pos;
    // Goes from world to screen through the main camera, then from screen to UI world through the
    // UI camera. If either camera is missing, the world position is used unprojected.
    if (main && ui) {
        const engine::Vector3 screen = main->WorldToScreenPoint(pos);
        world = ui->ScreenToWorld(engine::Vector2(screen.x, screen.y));
    }
    const engine::Transform* panel = panelObj ? panelObj->transform() : transform();
    return panel->InverseTransformPoint(world);
}

void PopupIngame::UpdateTowerGaugePos() {
    engine::Transform* gauge = userInterface.towerGaugeTrans.Get();
    engine::Transform* board = userInterface.uibilboard.Get();
    // Same projection as WorldToPanel, but into the board's local space, since the gauge is placed
    // relative to that board.
    if (!gauge || !board) return;
    const engine::Camera* main = engine::Camera::main();
    const engine::ui::UICamera* ui = userInterface.uiCam.Get();
    engine::Vector3 world = userInterface.towerHpPosition;
    if (main && ui) {
        const engine::Vector3 screen = main->WorldToScreenPoint(world);
        world = ui->ScreenToWorld(engine::Vector2(screen.x, screen.y));
    }
    engine::Vector3 local = board->InverseTransformPoint(world);
    // Only the height follows the tower.
    local.x = 0.0f;
    local.z = 0.0f;
    gauge->SetLocalPosition(local);
}

// ---- Buttons ---------------------------------------------------------------------------------------

bool PopupIngame::IsEnded() {
    const IngameData* battle = IngameData::Existing();
    // False when there is no battle at all, so this tells "ended" apart from "running or absent".
    return battle && battle->ingameState == InGameState::End;
}

void PopupIngame::Alarm(int key) {
    PopupAlarm::Show(NuvLocalization::Format(kSheet, key));
}

void PopupIngame::RefreshAutoButton() {
    const IngameData* battle = IngameData::Existing();
    const bool on = battle && battle->isAutoPlay;
    const char* bgName = on ? "auto_button_01" : "auto_button_02";
    if (autoBtn.bG) autoBtn.bG->spriteName = bgName;
    if (autoBtn.icon) autoBtn.icon->spriteName = on ? "auto_button_icon_01" : "auto_button_icon_02";
    // The button holds a normal sprite of its own, so it must be given the same name as the
    // background.
    if (autoBtn.btn) autoBtn.btn->SetNormalSprite(bgName);
    Show(autoBtn.effect, on);
}

void PopupIngame::RefreshSpeedButton() {
    const IngameData* battle = IngameData::Existing();
    const IngameSpeed speed = battle ? battle->ingameSpeed : IngameSpeed::XOne;
    // Stays empty for a speed outside the four cases. There are only two pictures: every speed but
    // XOne shares "x2_icon", and the text tells them apart.
    std::string text;
    switch (speed) {
        case IngameSpeed::XOne:
            text = NuvLocalization::Format(kSheet, kAmountKey, 1);
            break;
        case IngameSpeed::XOneAndHalf:
            text = NuvLocalization::Format(kSheet, kAmountKey, 1.5f);
            break;
        case IngameSpeed::XTwo:
            text = NuvLocalization::Format(kSheet, kAmountKey, 2);
            break;
        case IngameSpeed::XThree:
            text = NuvLocalization::Format(kSheet, kAmountKey, 3);
            break;
    }
    if (ingameSpeedBtn.explain) ingameSpeedBtn.explain->SetText(text);
    if (ingameSpeedBtn.icon)
        ingameSpeedBtn.icon->spriteName = speed == IngameSpeed::XOne ? "x1_icon" : "x2_icon";
}

void PopupIngame::OnClickSkillAuto() {
    if (IsEnded()) return;
    if (InBasicTutorial()) return Alarm(kTutorialRefusedKey);
    IngameData::Instance()->ChangeAutoPlay();
    RefreshAutoButton();
}

void PopupIngame::OnClickChangeIngameSpeed() {
    if (IsEnded()) return;
    if (InBasicTutorial()) return Alarm(kTutorialRefusedKey);
    IngameData* battle = IngameData::Instance();
    battle->ChangeIngameSpeed();
    RefreshSpeedButton();
    // During other tutorials the choice and its label still change, but SetIngameSpeed is not
    // called, so the press does not override the time scale there.
    if (StoryBoard::tutoType == eTutorialType::TT_None) battle->SetIngameSpeed();
}

void PopupIngame::OnChangeZoom() {
    if (IsEnded()) return;
    if (InBasicTutorial()) return Alarm(kTutorialRefusedKey);
    // Steps through the values 0, 1, 2 and back to 0, and the label shows the value plus one:
    // after 2 comes 0, shown as 1. Set-up redraws this label but doesn't reset the mode.
    camType = static_cast<IngameCam>((static_cast<int32_t>(camType) + 1) % 3);
    if (camModeLb)
        camModeLb->SetText(
            NuvLocalization::Format(kSheet, kPlainNumberKey, static_cast<int32_t>(camType) + 1));
    IngameData::Instance()->OnChangeZoom(camType);
}

void PopupIngame::OnClickPause() {
    if (IsEnded()) return;
    // Chapter 0 can't be paused either, whatever tutorial is running.
    if (InBasicTutorial() || chapterIdx == 0) return Alarm(kPauseRefusedKey);
    engine::Time::SetTimeScale(0.0f);
    auto* pause = PopupManager::Instance()->MakePopup<PopupIngamePause>(ePopupType::IngamePause, false, true,
                                                                        ::PopupState::None);
    if (pause) pause->IngamePause();
}

void PopupIngame::OnClickHome() {
    if (IsEnded()) return;
    // Time stands still while the question is open. Declining calls SetIngameSpeed to bring the
    // battle's speed back. Unlike the other buttons, this one also works in the basic tutorial.
    engine::Time::SetTimeScale(0.0f);
    PopupCommon::Show(
        PopupCommon::Type::TwoBtn, std::string(), NuvLocalization::Format(kSheet, kHomeQuestionKey),
        [] {
            // The battle is looked up when the answer comes, not captured when the question opens,
            // because it may be gone by then. Saving has to precede RestartGame.
            if (IngameData* battle = IngameData::Existing()) battle->SaveExitIngame();
            // A tutorial left this way starts again from its first step; its board must not live on.
            StoryBoard::CancelRunning();
            GameManager::Instance()->RestartGame();
        },
        [] {
            if (IngameData* battle = IngameData::Existing()) battle->SetIngameSpeed();
        });
}

// ---- EXP and gold ----------------------------------------------------------------------------------

void PopupIngame::OnUpdate_Exp(float) {
    const TowerInfo* tower = Tower();
    if (!tower) return;
    if (expBar.lv) expBar.lv->SetText(NuvLocalization::Format(kSheet, kPlainNumberKey, tower->lv));
    // At the maximum level the bar is simply full, and the early return also skips the flash.
    if (tower->isMaxLv) {
        expBar.SetFill(1.0f);
        if (expBar.explain) expBar.explain->SetText(NuvLocalization::Format(kSheet, kMaxLevelKey));
        return;
    }
    // A maximum of 0 or less shows empty rather than a division's NaN or infinity.
    expBar.SetFill(tower->maxExp > 0.0f ? tower->curExp / tower->maxExp : 0.0f);
    if (expBar.explain)
        expBar.explain->SetText(
            NuvLocalization::Format(kSheet, kCurMaxKey, static_cast<int32_t>(tower->curExp), tower->maxExp));
    // No flash is started while the boss bar is up. This is tested when the EXP changes, not when
    // the delay ends.
    if (bossHPBar.IsShown() || !expEffect) return;
    // The waiting callback holds the effect, not the popup, and Restart tests the ref again when
    // the wait is over.
    engine::Ref<engine::GameObject> flash = expEffect;
    IngameData::Instance()->Start_CO_WaitTime_After_CB(kExpEffectDelay, [flash] { Restart(flash); });
}

void PopupIngame::OnUpdate_Gold(float gold) {
    GameManager* gm = GameManager::Instance();
    if (userInterface.goldPos) {
        ObjectPoolReturn* made =
            gm->MakeObject(kTakeGoldEffect, userInterface.goldPos.Get(), engine::Space::Self, kTakeGoldTime,
                           nullptr, true, LoadType::UIPrefab);
        // Both the pooled object and its component may be missing; the counter below is updated
        // regardless.
        if (auto* effect = made ? made->GetComponent<TakeGold_Effect>() : nullptr) {
            effect->Init("gold_icon", NuvLocalization::Format(kSheet, kAmountKey, gold));
            effect->Play();
        }
    }
    const IngameData* battle = IngameData::Existing();
    // The counter shows the battle's total; the argument is just the amount floating up in the
    // effect.
    const int64_t total = battle ? battle->gold : 0;
    if (userInterface.gold)
        userInterface.gold->SetText(NuvLocalization::Format(kSheet, kPlainNumberKey, total));
    // Rewound before playing, so a second gain during the animation starts it afresh.
    for (const auto& tween : userInterface.goldTweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Asked on every gain once the total reaches 20; the repeat check in SetCharacterTalk keeps
    // the line from coming twice.
    if (total >= kGoldTalkFrom)
        SetCharacterTalk(NuvLocalization::Format(kSheet, kGoldTalkKey), kWhite, false, true);
}

// ---- Tower HP, waves and the boss ----------------------------------------------------------------

void PopupIngame::OnUpdateCharacterHP(int64_t curHp, int64_t maxHp, float regen) {
    // Also catches 0 of 0, which then reads as full and never reaches the division. At full HP no
    // hit effect or talk line follows.
    if (curHp >= maxHp) {
        if (userInterface.towerHpGauge) userInterface.towerHpGauge->SetFillAmount(1.0f);
        return;
    }
    const float fill = static_cast<float>(GameUtils::CalculateLerp(curHp, maxHp));
    if (userInterface.towerHpGauge) userInterface.towerHpGauge->SetFillAmount(fill);
    // Only a negative change counts as a hit. Healing or no change just moves the gauge.
    if (regen >= 0.0f) return;
    if (!hitEffectList.empty()) {
        // Walks the effects in a ring, so quick hits don't restart the same one. Starting from -1
        // with three effects, the indices go 0, 1, 2, 0.
        hitCount = hitCount + 1 >= static_cast<int32_t>(hitEffectList.size()) ? 0 : hitCount + 1;
        if (TweenPlayList* hit = hitEffectList[static_cast<size_t>(hitCount)].Get()) hit->Play();
    }
    SetCharacterTalk(NuvLocalization::Format(kSheet, kHitTalkKey), kWhite, false, true);
    // If the hit line has just appeared, the label is active and this one is refused without being
    // recorded. A later hit at low HP asks again, once the label is hidden.
    if (fill <= kLowHpTalk)
        SetCharacterTalk(NuvLocalization::Format(kSheet, kLowHpTalkKey), kWhite, false, true);
}

void PopupIngame::OnSpawnEnemy(engine::Ref<EnemyBase> mon, int32_t curWave, float curMonCnt,
                               float maxMonCnt) {
    const IngameData* battle = IngameData::Existing();
    const eDungeonGroupType mode = battle ? battle->ingameMode : eDungeonGroupType::DGT_MainStage;
    if (mode == eDungeonGroupType::DGT_Dia) return;
    // The number of waves already behind: in wave 3 it is 2. The diamond dungeon has left by now,
    // as it shows no waves.
    const int32_t w = curWave - 1;
    if (mode == eDungeonGroupType::DGT_Gold) {
        // In wave 3 markers 0 and 1 light up. The gold dungeon returns here, so it gets no strip,
        // warning or boss bar.
        for (size_t k = 0; k < goldDungeonWaveList.size(); ++k)
            if (static_cast<int32_t>(k) < w) Show(goldDungeonWaveList[k], true);
        return;
    }
    engine::Transform* panelT = waveInfo.panel ? waveInfo.panel->transform() : nullptr;
    // Scales come from where the icons stand before the grid moves further down, so they reflect
    // the previous report's position.
    for (size_t d = 0; d < waveInfo.waveIcons.size(); ++d) {
        Icon_WaveInfo* icon = waveInfo.waveIcons[d].Get();
        if (!icon) continue;
        engine::Transform* t = icon->transform();
        const float x = panelT ? panelT->InverseTransformPoint(t->position()).x : t->localPosition().x;
        // With the default scales an icon at x = 0 is 1.4 times its size, at 70 it is 1.2, and
        // from 140 on it is 1. Left of 0 it drops straight to 1.
        const float s = x < 0.0f || x >= kWaveScaleSpan
                            ? 1.0f
                            : engine::Mathf::Lerp(waveInfo.maxScale, waveInfo.minScale, x / kWaveScaleSpan);
        t->SetLocalScale(engine::Vector3(s, s, s));
        // In wave 3 this finishes indices 0 to 2: the hidden start marker and waves 1 and 2. The
        // running wave stays open.
        if (static_cast<int32_t>(d) <= w) icon->Finish();
    }
    if (engine::ui::Grid* grid = waveInfo.grid.Get(); grid && !waveInfo.initPositions.empty()) {
        // A report past the strip, or of a wave without monsters, stands at the strip's last icon; one
        // before the strip at its first: no index out of range, no division by zero.
        const size_t last = waveInfo.initPositions.size() - 1;
        const bool toLast = w >= 0 && (static_cast<size_t>(w) > last || !(maxMonCnt > 0.0f));
        const size_t idx = w < 0 ? 0 : toLast ? last : static_cast<size_t>(w);
        const float share = w < 0 || toLast ? 0.0f : std::clamp(curMonCnt / maxMonCnt, 0.0f, 1.0f);
        const engine::Vector3 left(-1.0f, 0.0f, 0.0f);
        // Slides from the previous wave's icon towards the current one's. In wave 2 with a count
        // of 5 out of 10 and cells 100 wide, the grid stands 50 left of wave 1's position, halfway
        // to wave 2.
        grid->transform()->SetLocalPosition(waveInfo.initPositions[idx] + left * (share * grid->cellWidth));
    }
    EnemyBase* enemy = mon.Get();
    // A report without an enemy still moves the strip; only the announcements below need one.
    if (!enemy) return;
    if (enemy->monsterType == eMonsterType::MT_Warning) {
        PlayCreateEffect(kWarningEffect, false);
        return;
    }
    // Matches by the enum's name, so every type whose name contains MT_Boss brings up the bar.
    // Renaming such a type would silently drop it.
    if (engine::EnumName(enemy->monsterType).find("MT_Boss") != std::string::npos) {
        ShowBossBar(static_cast<int64_t>(enemy->GetCurHP()), static_cast<int64_t>(enemy->GetMaxHP()));
        PlayCreateEffect(kBossEffect, true);
    }
}

void PopupIngame::ShowBossBar(int64_t cur, int64_t max) {
    bossHPBar.SetActive(true);
    // The bar starts full whatever `cur` is; the passed values go into the text alone.
    bossHPBar.SetFill(1.0f);
    if (bossHPBar.explain) bossHPBar.explain->SetText(NuvLocalization::Format(kSheet, kCurMaxKey, cur, max));
}

void PopupIngame::PlayCreateEffect(const char* objName, bool isBoss) {
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "Warning", Sound_Type::Not_Overlap);
    if (!panelObj) return;
    // Shows still waiting from the physics step must land before the effect joins the panel's
    // children, or they would be placed after it and change the drawing order.
    FlushPendingShows();
    ObjectReturnCallBack cb;
    if (isBoss) {
        // The callback comes when the pooled effect is returned, so the boss line follows the
        // announcement instead of overlapping it. The popup may be gone by then, hence the ref and
        // its test.
        engine::Ref<PopupIngame> self(this);
        cb = [self](int64_t) {
            if (self)
                self->SetCharacterTalk(NuvLocalization::Format(kSheet, kBossTalkKey), kWhite, false, true);
        };
    }
    ObjectPoolReturn* made =
        GameManager::Instance()->MakeObject(objName, panelObj->transform(), engine::Space::Self,
                                            kCreateEffectTime, std::move(cb), true, LoadType::UIPrefab, this);
    if (!made) return;
    // A reused effect still has its tweens where they ended, so each is rewound, those on inactive
    // children included.
    for (auto* tween : made->GetComponentsInChildren<engine::ui::Tweener>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PopupIngame::OnIngameEnd(bool isWin) {
    if (!isWin) return;
    // OnSpawnEnemy only finishes waves before the current one, so the last wave's icon is closed
    // here. After a loss the strip stays as it was.
    for (const auto& icon : waveInfo.waveIcons)
        if (icon) icon->Finish();
    const IngameData* battle = IngameData::Existing();
    if (battle && battle->ingameMode == eDungeonGroupType::DGT_Gold)
        for (const auto& marker : goldDungeonWaveList) Show(marker, true);
}

void PopupIngame::OnDeathBoss() {
    bossHPBar.SetActive(false);
}

void PopupIngame::OnBerserkerMode(float t) {
    // The old countdown is stopped first, or two routines would write different fills to the same
    // bar each frame.
    StopCoroutine(berserkerRoutine);
    berserkerRoutine = StartCoroutine(BerserkerRoutine(t));
}

engine::Routine PopupIngame::BerserkerRoutine(float t) {
    engine::Ref<PopupIngame> self(this);
    // The HP text is blanked because the boss bar now serves as a countdown of the mode's time.
    if (self->bossHPBar.explain) self->bossHPBar.explain->SetText("");
    float elapsed = 0.0f;
    while (self) {
        // While time is stopped neither the elapsed time nor the bar changes, so the countdown
        // waits out a pause.
        if (engine::Time::timeScale() > 0.0f) {
            elapsed += engine::Time::deltaTime();
            if (elapsed > t) {
                self->bossHPBar.SetFill(0.0f);
                co_return;
            }
            // With t = 10 and 4 seconds gone the bar stands at 0.6. A t of 0 or less shows empty
            // instead of dividing.
            self->bossHPBar.SetFill(t > 0.0f ? 1.0f - elapsed / t : 0.0f);
        }
        co_await engine::NextFrame();
    }
}

// ---- Talk line -------------------------------------------------------------------------------------

void PopupIngame::SetCharacterTalk(const std::string& msg, const std::string& col, bool forced,
                                   bool bExistCheck) {
    // Holds even for forced lines: during any tutorial the label is left alone. `forced` lifts
    // only the chapter limit and the wait for a busy label, not the repeat check.
    if (StoryBoard::tutoType != eTutorialType::TT_None) return;
    if (!forced && chapterIdx > kTalkMaxChapter) return;
    if (msg.empty()) return;
    std::vector<std::string>& shown = userInterface.inputWriterList;
    if (bExistCheck && std::find(shown.begin(), shown.end(), msg) != shown.end()) return;
    engine::ui::Label* label = userInterface.characterText.Get();
    if (!forced && label && label->gameObject()->activeSelf()) return;
    // Recorded only after the tests above, so a refused line can be asked for again. It is
    // recorded even if there is no label to show it.
    shown.push_back(msg);
    if (!label) return;
    label->color = GameUtils::GetColor(col);
    label->SetText(msg);
    label->gameObject()->SetActive(true);
    if (engine::ui::TweenPlayer* player = userInterface.tweenPlayer.Get()) {
        // Makes a forced line that interrupts another play from the beginning. When the player
        // finishes, the handler set in InitMain hides the label.
        player->resetOnPlay = true;
        player->Play(true);
    }
}

// ---- Shield ----------------------------------------------------------------------------------------

void PopupIngame::SyncChargeCount() {
    const TowerInfo* tower = Tower();
    // Without a hit skill nothing changes. Set-up hides the shield, and this is where it reappears
    // once the tower holds one.
    if (!tower || !tower->IsExistHitSkill()) return;
    Show(shieldObj, true);
    if (shieldImg)
        shieldImg->spriteName =
            tower->IsHitSkillCombine() ? "Icon_PickSkill_RWeapon_Shield" : "Icon_PickSkill_NWeapon_Shield";
    if (shieldCnt)
        shieldCnt->SetText(NuvLocalization::Format(kSheet, kAmountKey, tower->GetHitSkillChargeCount()));
}

// ---- Camera tween ----------------------------------------------------------------------------------

void PopupIngame::OnSyncCamTween(engine::Camera* cam, bool playForward) {
    if (!cam) return;
    const std::string& tag = cam->gameObject()->tag;
    const bool isMain = tag == "MainCamera";
    // Only the two tagged cameras take part; others are left where they are.
    if (!isMain && tag != "BGCamera") return;
    auto* tween = cam->GetComponent<engine::ui::TweenPosition>();
    if (!tween) return;
    const IngameData* battle = IngameData::Existing();
    if (!battle) return;
    engine::Transform* t = cam->transform();
    engine::Vector3 start;
    float d = 0.0f;
    if (isMain) {
        // The farther the normalized distance, the farther back the start and the longer the
        // slide. At 0.5 the start lies 9.65 behind the stored position and d is 5.2; at 0 the
        // values are 0 and 3.4.
        start = battle->mainCamHideBottomPos - t->forward() * (battle->mainCamDistanceNormalize * 19.3f);
        d = battle->mainCamDistanceNormalize * 3.6f + 3.4f;
    } else {
        start = battle->bgCamInitPos;
        d = 4.0f;
    }
    tween->from = start;
    // Moves along the camera's own up axis, not the world's, so a tilted camera slides straight
    // down within its own view.
    tween->to = start - t->up() * d;
    isBottomPlayTween = true;
    // Handlers of the previous run must go, as the same tween serves both directions.
    tween->onFinished.Clear();
    engine::Ref<PopupIngame> self(this);
    tween->onFinished.Add(engine::ui::Handler([self] {
        if (!self) return;
        // Once the flag is down Update no longer follows the camera, so the call after it fixes
        // the gauge at the final position.
        self->isBottomPlayTween = false;
        self->UpdateTowerGaugePos();
    }));
    if (playForward) {
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        // Put at its end before playing in reverse, so the camera returns from the lowered
        // position even if the tween had not been played forward.
        tween->JumpToEnd();
        tween->SetTweenFactor(1.0f);
        tween->PlayReverse();
    }
}
