#pragma once
// The running battle's state: a per-battle singleton made on demand and destroyed with the battle scene.
// It knows the mode that owns the scene, where the battle stands, the chosen speed, the money earned,
// the player's stat block with its coin levels, the tower's progression, the research bonuses, the drop
// skills and the enemies' shared passives, and answers every battle object's stat and passive queries.
// Its operations live in four sources:
//   battle/IngameData.cpp              creation, set-up, speed and auto play, money, stats and passives,
//                                      the enemies' shared passives, the small operations
//   battle/state/IngameDataKill.cpp    the kill handler, the level-up routine and the pick skills
//   battle/state/IngameDataEnd.cpp     the end, its rewards, the mission flush and the resume cache
//   battle/skills/IngameDataSkill.cpp  drop skills, skill use and the charged hit skills
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/ChapterUpgradeInfo.h"
#include "battle/StatusBase.h"
#include "battle/damage/DamagePack.h"
#include "battle/modes/IngameCam.h"
#include "battle/skills/EquipSkillInfo.h"
#include "battle/state/ClearReward.h"
#include "battle/state/InGameState.h"
#include "battle/state/IngameSpeed.h"
#include "battle/state/JumpState.h"
#include "battle/state/MonsterGlobalPassive.h"
#include "battle/state/PickSkillUpgradeData.h"
#include "data/save/RowRef.h"
#include "data/tables/containers/cDropSkill_DataTable.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "forces/TowerInfo.h"
#include "framework/helpers/CountDownTimer.h"
#include "framework/helpers/voidDelegate.h"
#include "lobby/EquipItemOption.h"
#include "lobby/PresetSlotInfo.h"
#include "lobby/ResearchInfo.h"

class EnemyBase;
class IngameModeBase;
class PopupIngame;

class IngameData : public engine::Component {
  public:
    using JumpState = IngameJumpState;
    using PickSkillUpgradeData = ::PickSkillUpgradeData;
    using MonsterGlobalPassive = ::MonsterGlobalPassive;
    using cClearReward = ::cClearReward;
    using EquipSkillInfo = ::EquipSkillInfo;
    using SkillRow = RowRef<DLL_Datatables::cSkill_Attribute>;
    using SpecialRow = RowRef<DLL_Datatables::cSkill_Special>;
    using PassiveRow = RowRef<DLL_Datatables::cSkill_Passive>;
    using PickRow = RowRef<DLL_Datatables::cPickSkill_Attribute>;
    using DropRow = RowRef<DLL_Datatables::cDropSkill_Attribute>;
    using CardList = std::vector<const DLL_Datatables::cPickSkill_Attribute*>;

    // Per-player key-value entries.
    static constexpr const char* kIngameSpeedKey = "ingameSpeed";
    static constexpr const char* kAutoPlayKey = "isAutoPlay";
    // Pooled effects preloaded at set-up, each this many.
    static constexpr int kAbilityLevelUpPreload = 10;
    // A kill's EXP from which the larger orbs are thrown.
    static constexpr float kExpOrbHigh = 200.0f;
    static constexpr float kExpOrbMiddle = 100.0f;
    // The orb starts this far above the enemy and returns after 1 s; its level-up burst lasts 0.6 s.
    static constexpr float kExpOrbRise = 1.0f;
    static constexpr float kExpOrbLife = 1.0f;
    static constexpr float kExpBurstLife = 0.6f;
    // The tutorial step whose kill drops the tutorial's drop skill, and that skill.
    static constexpr int32_t kTutorialDropStep = 21;
    static constexpr int32_t kTutorialDropSkill = 100002;
    // The pick skills the tutorial chapter always offers.
    static constexpr int32_t kTutorialPickA = 10;
    static constexpr int32_t kTutorialPickB = 2010;
    // No drop is rolled while a dropped box of this name is out of its pool.
    static constexpr const char* kDropSkillBox = "DropSkillBox";

    // ---- Fields, in declared order ---------------------------------------------------------------

    // The mode that owns the battle scene.
    engine::Ref<IngameModeBase> IngameController;
    // The level-up routine runs (an offer is open or pending).
    bool isPickSkill = false;
    // The active scene's name, taken at set-up.
    std::string curSceneName;
    IngameSpeed ingameSpeed = IngameSpeed::XOne;
    DLL_Datatables::eDungeonGroupType ingameMode = DLL_Datatables::eDungeonGroupType::DGT_None;
    bool isAutoPlay = false;
    // Coin levels bought in this battle.
    ChapterUpgradeInfo coinAbilityLv;
    // The player's stat block: lobby levels plus coin levels, without passives.
    StatusBase inGameStatus;
    // The tower's level, EXP and owned pick skills.
    TowerInfo towerInfo;
    PickSkillUpgradeData upgradePick;
    EquipSkillInfo equipSkills;
    // The save document's equipment option totals (the same record), or a zero record in the tutorial.
    std::shared_ptr<EquipItemOption> equipItemOption;
    // A copy of the save document's preset slots outside the tutorial; no battle code reads it.
    std::optional<std::vector<PresetSlotInfo>> presetList;
    InGameState ingameState = InGameState::WaitStart;
    bool isWin = false;
    int64_t coin = 0;
    int64_t gold = 0;
    int64_t dia = 0;
    std::vector<cClearReward> clearRewards;
    float monsterNormalize = 0.0f;
    float mainCamDistanceNormalize = 0.0f;
    engine::Vector3 mainCamHideBottomPos;
    engine::Vector3 mainCamActiveBottomPos;
    engine::Vector3 bgCamInitPos;
    MonsterGlobalPassive enemyGlobalPassive;
    // The general countdown timer (the dungeons' time limit and steps).
    CountDownTimer timer;
    JumpState jState = JumpState::None;
    // Unscaled seconds since the mode's first frame.
    double ingamePlayTime = 0.0;
    // The battle screen took a drop skill (read by the tutorial).
    bool isDropSkill = false;
    // Mission counters since the last flush.
    int32_t bossKillCnt = 0;
    int32_t monKillCnt = 0;
    int32_t dropSkillCnt = 0;
    int32_t showADCnt = 0;
    int32_t totalMonKillCnt = 0;
    // Pick skills gained by combination since the last flush.
    std::vector<int32_t> combineSkillCntList;
    std::optional<ResearchInfo> researchInfo;

    // ---- Creation and set-up (IngameData.cpp) ----------------------------------------------------

    // The current instance; made as a scene object "IngameData" when there is none.
    static IngameData* Instance();
    // The current instance when one exists; never makes one.
    static IngameData* Existing() { return s_Instance.Get(); }
    static bool IsInitialize() { return IsInit; }

    // Per-battle set-up, called by the mode first thing, before it sets ingameMode.
    void InitManager(IngameModeBase* ingame);
    void OnDestroy() override;

    // ---- Speed and auto play -----------------------------------------------------------------------

    // Writes the current setting under "ingameSpeed", then applies it.
    void InitIngameSpeed();
    // Applies the setting's time scale (1 in a daily dungeon).
    void SetIngameSpeed();
    // The setting's time scale without applying it.
    float GetIngameSpeed() const;
    // The next setting (XTwo wraps to XOne on a live build), written; not applied.
    void ChangeIngameSpeed();
    void InitAutoPlay();
    void ChangeAutoPlay();

    // ---- Money and counters ------------------------------------------------------------------------

    void SetInitFinance(int64_t g, int64_t c, int64_t d);
    // Buys plusLv coin levels of a for needCoin coins; refused with a log line (nothing spent) when the
    // coins do not cover it or the levels would pass the ceiling.
    bool OnUpdateCoinAbilityLv(DLL_Datatables::eAbilityType a, int32_t plusLv, int32_t needCoin);
    void AddDropSkillCount() { dropSkillCnt += 1; }
    void AddIngameADCount() { showADCnt += 1; }
    void AddCombineSkillCount(int32_t pickIdx) { combineSkillCntList.push_back(pickIdx); }

    // ---- Stats and passives --------------------------------------------------------------------------

    // A player stat with its passive bonuses (attack, attack speed, HP, HP regeneration, dodge).
    float GetSatusValue(DLL_Datatables::eAbilityType type) const;
    // The stat at its lobby level alone.
    float GetSatusGoldValue(DLL_Datatables::eAbilityType type) const;
    // The total of one passive effect: pick skills, drop skills, equipment, the mining base.
    float GetPassiveValue(DLL_Datatables::eEffectType eT) const;
    // One pick skill's research bonus.
    float GetUpgradePassiveValue(int32_t pSIdx, DLL_Datatables::eEffectType pT) const;
    // The first active drop-skill passive row of that type, or none.
    PassiveRow GetPassiveData(DLL_Datatables::eEffectType eT) const;
    // The research bonuses of this battle, from the save document (called once by the mode's set-up).
    void MakeUpgradeData();

    // ---- The enemies' shared passives ----------------------------------------------------------------

    void SetMonsterPassive(const DLL_Datatables::cSkill_Passive& passive, float duration, voidDelegate del);
    float GetMonsterPassive(DLL_Datatables::eEffectType eT) const;
    void RemoveMonsterPassive(int32_t passIdx);

    // ---- Kills, level-ups and pick skills (state/IngameDataKill.cpp) ----------------------------------

    // A kill's payment: EXP (levels), coins, gold, the broadcast, the counters, a drop roll, the orb.
    // A non-finite or negative yield counts 0 with a log line.
    void OnUpdateEnemyDeathItem(EnemyBase* enemy, float exp, float g, float c);
    // Offers one card choice per level gained, one at a time with the battle frozen. Levels gained while
    // offers run join the pending count of the running routine.
    void PickSkill(int32_t lvUpCnt);
    // Level-ups still to offer, the open one included.
    int32_t PendingLvUpCount() const { return pendingLvUp_; }
    // The tutorial chapter's candidates.
    CardList GetTutorialPickSkillList() const;
    void MakeTowerInfo();
    // The weapon's own pick skill at the start of a fresh battle; false when it is not given.
    bool AddFirstPickSkill();
    // Raises the chosen pick skill by one level and broadcasts it.
    void OnUpdatePickSkill(int32_t pickSkillIdx);

    // ---- Drop skills and skill use (skills/IngameDataSkill.cpp) ----------------------------------------

    // Adds a record per row that is set; a skill already owned keeps its record.
    void AddDropSkill(std::span<const DropRow> skillArr);
    // Uses a skill (a special cast or passives); true when used. Refused in cool-down, without a skill
    // row (logged), and when a cast or a targeted passive finds nothing (a notice unless automatic).
    bool OnUseSkill(SkillRow attr, SpecialRow special, const std::vector<PassiveRow>& passives,
                    PickRow pickAttr, bool isAuto);
    // The rows may be used now: any row of a kind that needs no target, or an enemy in range.
    bool OnPossibleEquipPassiveSkill(const std::vector<PassiveRow>& datas) const;
    // Starts a charge refill of a hit skill unless one runs.
    void OnUpdateChargeSkill(PickRow pickAttr, SkillRow attr);
    void OnFinishChargeSkill(const CountDownTimer::TimerInfo& timer);
    void OnSyncChargeCount();

    // ---- End and resume cache (state/IngameDataEnd.cpp) -------------------------------------------

    // What each end operation was called with, in call order (read by tests).
    struct EndCalls {
        std::vector<bool> ingameEnd;
        std::vector<bool> endMainStage;
        std::vector<bool> endDailyDungeon;
        int32_t saveClearWaveData = 0;
        int32_t saveExitIngame = 0;
        int32_t updateMissionCount = 0;
    };
    EndCalls endCalls;
    // Ends the battle once: freezes it, credits the end rewards, counts the missions, saves and
    // uploads the document, then broadcasts OnIngameEnd. Later calls do nothing.
    void OnIngameEnd(bool bWin);
    // A main chapter's end: the resume cache cleared, best wave, clear, box, wave and gold rewards.
    void EndMainStage(bool isWin);
    // A daily dungeon's end: on a win one key spent and the first-clear, clear and gold rewards.
    void EndDailyDungeon(bool isWin);
    // After each cleared wave of a main chapter (not in the basic tutorial): the resume cache takes the
    // first wave not cleared, copies of the coin levels and the tower, the money and the drop skills.
    void SaveClearWaveData();
    // Leaving by the home button: the missions counted, a main chapter's cache cleared, a save.
    void SaveExitIngame();
    // Flushes the mission counters into the save document's missions.
    void UpdateMissionCount();

    // ---- Small operations --------------------------------------------------------------------------

    // The collider tag a hit looks for: "Player" for an enemy's hit, "Enemy" for the player's.
    static std::string GetTargetTag(DamagePack::Owner o);
    void Start_CO_WaitTime_After_CB(float t, voidDelegate del);
    // Calls del once more than t seconds of game time have passed (at once for t <= 0); frozen while the
    // battle is paused.
    engine::Routine WaitAfterCB(float t, voidDelegate del);
    // The spawner's current wave; 0 without a spawner.
    int32_t OnlyTutorialData_GetWave() const;
    // The running chapter's pick-skill group; 0 without a spawner.
    int32_t GetPickSkillGroupIdx() const;
    // The tower's current attack range; 0 without a tower.
    float GetTowerRange() const;
    // `sameAsLast`: nothing changed since the previous call at this same point (see PopupIngame).
    void SetEnemyHPGauge(DLL_Datatables::eMonsterType monType, engine::Vector3 position, int64_t cur,
                         int64_t max, DamageFontType fT, int64_t dmg, bool sameAsLast = false);
    void OnChangeZoom(IngameCam camType);
    void StartJump();
    void AddTutoSlot(int32_t slotIdx, DLL_Datatables::eItemType costume, DLL_Datatables::eRarityType rarity);
    void OnChangeIngameCostume(int32_t) {}
    void TestMPUp(int32_t) {}
    void SetTutorialMP(int32_t) {}
    void AddMpCoolTime(const CountDownTimer::TimerInfo&) {}

    // The battle screen of the owning mode, or none.
    PopupIngame* Hud() const;
    // The resume cache's chapter; 0 (the tutorial chapter) without a cache.
    static int32_t CacheChapter();

    IngameData() = default;
    // The timers' callbacks point back at their records.
    IngameData(const IngameData&) = delete;
    IngameData& operator=(const IngameData&) = delete;

  private:
    // Credits clearRewards into the save document (gold doubled when doubleGold), re-derives the
    // options of the equipment or costumes credited and re-sorts the equipment.
    void CreditClearRewards(bool doubleGold);
    engine::Routine PickSkillRoutine();
    // The candidates of one offer; empty when nothing may be offered.
    CardList PickSkillCandidates() const;
    // A kill's drop: the tutorial's at its step, else a roll; none when nothing drops.
    const DLL_Datatables::cDropSkill_Attribute* RollDropSkill() const;
    // Throws the EXP orb (with the level-up burst and offer when levels were gained); false when the
    // orb's pool holds no idle orb.
    bool ThrowExpOrb(const engine::Ref<EnemyBase>& killed, float e, int32_t levels);

    static inline engine::Ref<IngameData> s_Instance;
    static inline bool IsInit = false;
    // Level-ups not yet offered by the running routine (the open offer counts until it closes).
    int32_t pendingLvUp_ = 0;
    bool pickSkillRunning_ = false;
};
