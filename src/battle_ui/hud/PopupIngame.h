#pragma once
// The battle screen (kind Ingame 1): the wave strip or the dungeon countdown, the tower's level and EXP
// bar, the gold counter, the tower HP gauge, the boss bar, the shield charges, the hero's talk line, the
// auto, speed, zoom, pause and home buttons, the drop-skill slots with their wheel, the coin-upgrade rows
// and the floating enemy gauges and damage numbers. It listens to the battle's hooks and takes input as
// soon as it opens. Its operations live in two sources:
//   PopupIngame.cpp       set-up, frame step, buttons, EXP and gold, tower HP, waves and boss, talk
//                         line, shield, camera tween
//   PopupIngameSkill.cpp  drop-skill slots, flight and unlock, coin rows, enemy gauges and numbers
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/damage/DamagePack.h"
#include "battle/modes/IngameCam.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/hud/EXPBar.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"
#include "framework/helpers/NumberText.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class HPgauge;
class Icon_WaveInfo;
class IngameSkillButton;
class StatusLevelList;
class TweenPlayList;

class PopupIngame : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupIngame";
    // Pooled objects the screen makes, with how long each stays out.
    static constexpr const char* kHPGauge = "HPgauge";
    static constexpr float kHPGaugeTime = 0.2f;
    static constexpr const char* kNumberText = "NumberText";
    static constexpr float kNumberTextTime = 0.5f;
    static constexpr const char* kDropSkillBox = "DropSkillBox";
    static constexpr float kDropSkillBoxTime = 2.5f;
    static constexpr const char* kWarningEffect = "WarningCreateEffect";
    static constexpr const char* kBossEffect = "BossCreateEffect";
    static constexpr float kCreateEffectTime = 1.2f;
    static constexpr const char* kTakeGoldEffect = "TakeGold_Effect";
    static constexpr float kTakeGoldTime = 0.6f;
    // Floating gauges and numbers made ahead at set-up; when none is idle the oldest one out is reused,
    // so dense waves never put more than this many on screen.
    static constexpr int kHPGaugePool = 20;
    static constexpr int kNumberTextPool = 30;
    // Numbers rise this far above the enemy's projected point, plus a random 0..kNumberSpread (inclusive)
    // up and to the right.
    static constexpr float kNumberRise = 60.0f;
    static constexpr int kNumberSpread = 27;
    // The strip's icons grow towards its left edge over this many units.
    static constexpr float kWaveScaleSpan = 140.0f;
    // Drop flight: the box waits, then flies to the wheel; the wheel turns per slot.
    static constexpr float kDropFlightDelay = 0.5f;
    static constexpr float kDropFlightTime = 1.5f;
    static constexpr float kWheelStepDegrees = 22.5f;
    static constexpr float kWheelTurnTime = 1.5f;
    // The EXP flash restarts this long (game time) after an EXP change.
    static constexpr float kExpEffectDelay = 0.5f;
    // Gold and coins from which the talk lines about them come.
    static constexpr int64_t kGoldTalkFrom = 20;
    static constexpr int64_t kCoinTalkAbove = 9;
    // The tower gauge at or below this share of its HP adds the second hit line.
    static constexpr float kLowHpTalk = 0.6f;
    // Talk lines come only in chapters up to this one, unless forced.
    static constexpr int32_t kTalkMaxChapter = 3;
    // Pick-skill indices of the shield's charge timer: the skill and its evolution.
    static constexpr int32_t kShieldChargeIdx = 1060;
    static constexpr int32_t kShieldEvolutionChargeIdx = 1069;

    struct AutoSkillButton {
        engine::Ref<engine::ui::Button> btn;
        engine::Ref<engine::ui::Sprite> bG;
        engine::Ref<engine::ui::Sprite> icon;
        // Shown while auto play is on; may be absent.
        engine::Ref<engine::GameObject> effect;
    };
    struct IngameSpeedButton {
        engine::Ref<engine::ui::Button> btn;
        engine::Ref<engine::ui::Sprite> icon;
        engine::Ref<engine::ui::Label> explain;
    };
    using EXPBar = ::EXPBar;
    struct UserInterface {
        engine::Ref<engine::ui::Label> gold;
        engine::Ref<engine::Transform> goldPos;
        engine::Ref<engine::ui::UICamera> uiCam;
        engine::Ref<engine::Transform> uibilboard;
        engine::Ref<engine::Transform> towerGaugeTrans;
        engine::Ref<engine::ui::Sprite> towerHpGauge;
        std::vector<engine::Ref<engine::ui::Tweener>> goldTweens;
        engine::Ref<engine::ui::Label> characterText;
        engine::Ref<engine::ui::TweenPlayer> tweenPlayer;
        // Every talk line shown in this battle; never cleared.
        std::vector<std::string> inputWriterList;
        engine::Vector3 towerHpPosition;
    };
    struct WaveInfo {
        engine::Ref<engine::ui::Panel> panel;
        engine::Ref<engine::ui::Grid> grid;
        std::vector<engine::Ref<Icon_WaveInfo>> waveIcons;
        std::vector<engine::Vector3> initPositions;
        float minScale = 1.0f;
        float maxScale = 1.4f;
    };
    struct SkillInfo {
        engine::Ref<engine::ui::TweenRotation> tween;
        engine::Ref<engine::GameObject> obj;
        // Kept upright while the wheel turns.
        std::vector<engine::Ref<engine::GameObject>> skillIcons;
    };

    // ---- Fields, in declared order ---------------------------------------------------------------

    std::vector<engine::Ref<IngameSkillButton>> skillBtnList;
    engine::Ref<engine::ui::Root> root;
    engine::Ref<engine::GameObject> panelObj;
    AutoSkillButton autoBtn;
    IngameSpeedButton ingameSpeedBtn;
    EXPBar expBar;
    engine::Ref<engine::GameObject> expEffect;
    EXPBar bossHPBar;
    UserInterface userInterface;
    WaveInfo waveInfo;
    std::vector<engine::Ref<TweenPlayList>> hitEffectList;
    engine::Ref<engine::ui::Label> camModeLb;
    engine::Ref<engine::GameObject> shieldObj;
    engine::Ref<engine::ui::Sprite> shieldImg;
    engine::Ref<engine::ui::Sprite> shieldCool;
    engine::Ref<engine::ui::Label> shieldCnt;
    SkillInfo skillInfo;
    engine::Ref<engine::GameObject> skillTakeEffect;
    // [0] the main-chapter group, [1] the daily-dungeon group.
    std::vector<engine::Ref<engine::GameObject>> uiList;
    // [0] the gold dungeon's group, [1] the diamond dungeon's.
    std::vector<engine::Ref<engine::GameObject>> dungeonList;
    engine::Ref<engine::ui::Label> dungeonName;
    engine::Ref<engine::ui::Label> dungeonRemainTime;
    engine::Ref<engine::ui::ProgressBar> dungeonRemainGauge;
    std::vector<engine::Ref<engine::GameObject>> goldDungeonWaveList;
    std::vector<engine::Ref<StatusLevelList>> levelUpObjs;
    bool isBottomPlayTween = false;
    int32_t chapterIdx = 1;
    int32_t hitCount = -1;
    IngameCam camType = IngameCam::Mode_1;

    // ---- Creation and frame (PopupIngame.cpp) ------------------------------------------------------

    // The opening tweens stay disabled and the opening block ends at once.
    void InitPopup() override;
    // Starts the music of the battle's mode.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- Entry points of the battle ------------------------------------------------------------------

    // Sets the screen up for the battle's mode from its spawn plan.
    void InitIngame(const EnemySpawnController::cChapterSpawnInfo& chapterInfo);
    void InitHpPos(engine::Vector3 pos);
    // The tower gauge at the height of the tower's HP anchor.
    void UpdateTowerGaugePos();
    bool IsHideBottom() const { return true; }
    // Shows a talk line over the character; see the rules in the source.
    void SetCharacterTalk(const std::string& msg, const std::string& col, bool forced, bool bExistCheck);
    // Shows the shield's charges when the tower holds a hit skill.
    void SyncChargeCount();
    // Moves a camera down (or back up) for the bottom board.
    void OnSyncCamTween(engine::Camera* cam, bool playForward);

    // ---- Buttons (inert once the battle has ended) -----------------------------------------------

    void OnClickSkillAuto();
    void OnClickChangeIngameSpeed();
    void OnChangeZoom();
    // Also the back key while the screen is the current popup.
    virtual void OnClickPause();
    void OnClickHome();

    // ---- Hooks ---------------------------------------------------------------------------------------

    void OnUpdateStatus(DLL_Datatables::eAbilityType a) override;
    void OnUpdate_Exp(float exp) override;
    void OnUpdate_Gold(float gold) override;
    void OnUpdate_Coin(float coin) override;
    void OnStopScrollDrag() override {}
    void OnUpdateCharacterHP(int64_t curHp, int64_t maxHp, float regen) override;
    void OnIngameEnd(bool isWin) override;
    void OnSpawnEnemy(engine::Ref<EnemyBase> mon, int32_t curWave, float curMonCnt, float maxMonCnt) override;
    void OnDeathBoss() override;
    void OnChangeIngameCostume(int32_t slotIdx) override;
    void OnAddDropSkill(engine::Ref<EnemyBase> enemy,
                        const DLL_Datatables::cDropSkill_Attribute& dropSkill) override;
    void OnUnLockDropSkill() override;
    void OnBerserkerMode(float t) override;
    // The dungeon countdown (the dungeon modes call it directly too).
    void OnUpdateGameContentsTimer() override;

    // ---- Drop skills, coin rows, gauges (PopupIngameSkill.cpp) -----------------------------------------

    // Binds the held drop skills to the slots; with an enemy and a row, flies a box from the enemy.
    void BindDropSkills(const EnemyBase* enemy, const DLL_Datatables::cDropSkill_Attribute* dropSkill);
    void StartDropSkillEffect(engine::Vector3 pos, const DLL_Datatables::cDropSkill_Attribute& dropSkill);
    void CheckSkillBtnActive();
    // A slot's press (the pressed slot is the sender).
    void OnClickSkill();
    // The tutorial's press of slot 1.
    void OnClickForcedSkill();
    // Uses the slot's skill; automatic uses are silent when refused.
    void UpdateDropSkill(IngameSkillButton* skillBtn, bool isAuto);
    void UpdateAutoDropSkill();
    // Buys one coin level of a; true when bought.
    bool OnClickLevelUp(DLL_Datatables::eAbilityType a);
    // The boss bar, or a floating gauge, and the damage number of one hit. `sameAsLast`: the caller has
    // changed nothing since its previous call at this same point (the hit's number, then its gauge), so
    // the placement worked out then may serve again, where nothing in that call could have moved it.
    void SetEnemyHPGauge(DLL_Datatables::eMonsterType monType, engine::Vector3 pos, int64_t cur, int64_t max,
                         DamageFontType fT, int64_t dmg, bool sameAsLast = false);
    // A world position in the local space of panelObj, through the main and the UI camera.
    engine::Vector3 WorldToPanel(engine::Vector3 pos) const;
    // Shows what the hits of the running physics step asked for (see PendingShow); a no-op when nothing
    // waits. Everything that touches the pooled gauges and numbers or the panel's children in between
    // calls it first.
    void FlushPendingShows();

    // Registers the screen's templates and its widgets' (the pooled effects, gauges and icons).
    static void RegisterTemplate();

  private:
    // The last placement of SetEnemyHPGauge, kept only while nothing but the shown number was touched.
    struct KeptPlace {
        engine::Vector3 pos;
        engine::Vector3 placed;
        bool valid = false;
    };
    KeptPlace keptPlace;

    // Inside a physics step, a hit's gauge or number that can only hand out again the oldest one out of
    // its pool takes that object off the front of the out list at once (so the next ask finds the next
    // one) and draws its random offset, but the showing itself (sibling move, return timer, placement,
    // fill, text and tweens) waits for the end of the step. An object asked for again by then is shown
    // once, as its last ask: nothing looks at it in between, so what stands afterwards is what showing
    // it at every ask would have left, in the same sibling and timer order.
    struct PendingShow {
        engine::Ref<engine::GameObject> object;
        uint64_t edits = 0;
        ObjectPoolReturn* opr = nullptr;
        HPgauge* gauge = nullptr;
        NumberText* number = nullptr;
        engine::Transform* parent = nullptr;
        float returnTime = 0.0f;
        // The last ask's place among all asks.
        uint64_t order = 0;
        engine::Vector3 placed;
        int64_t cur = 0, max = 0;
        DamageFontType fontType = DamageFontType::None;
        int64_t dmg = 0;
        bool isNumber = false;
    };
    std::vector<PendingShow> pendingShows;
    uint64_t showAsks = 0;
    // Takes the oldest object out of the pool for a waiting show; null when that shortcut does not
    // apply (the caller then shows at once, after the waiting ones).
    PendingShow* QueueOldestOut(const char* objName, engine::Transform* parent, float returnTime);

    void InitMain(const EnemySpawnController::cChapterSpawnInfo& chapterInfo);
    void InitDungeon(const EnemySpawnController::cChapterSpawnInfo& chapterInfo);
    void InitCommon();
    void RefreshAutoButton();
    void RefreshSpeedButton();
    void ShowBossBar(int64_t cur, int64_t max);
    void PlayCreateEffect(const char* objName, bool isBoss);
    // True while the battle has ended (every button is inert then).
    static bool IsEnded();
    // The refusal notice of a "ui_lobby" key.
    static void Alarm(int key);
    // The wheel's first turn at set-up, to the number of held skills.
    void InitWheel();
    void TurnWheel(int32_t slot);
    engine::Routine BerserkerRoutine(float t);
    void OnDropFlightEnd(engine::Ref<engine::GameObject> box);
    // Shows the number (held while `hold`, see PendingShow); true when only the number itself was
    // touched (an object out handed out again).
    bool ShowDamageNumber(engine::Vector3 placed, DamageFontType fT, int64_t dmg, bool hold);

    engine::RoutineHandle berserkerRoutine;
};
