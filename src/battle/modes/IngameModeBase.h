#pragma once
// The battle mode that owns a battle scene: its cameras, tower, spawner, main character, companions and
// battle screen. It sets the battle up from the tables and the save document, drives every battle
// object once a frame, answers the battle's queries about the character, and runs the closing sequence
// that ends in the result popup. The three modes (main chapter, gold and diamond dungeon) derive from
// it. One class over three sources:
//   battle/modes/IngameModeBase.cpp       the frame, hooks, app pause, camera, tutorial layers, queries
//   battle/modes/IngameModeBaseInit.cpp   the common set-up and its preloads, the dungeons' forced skills
//   battle/modes/IngameModeBaseEnd.cpp    the end hook and the closing routine in real time
//   battle/modes/IngameModeBaseSkill.cpp  special-skill casting, its targets and its effect pools
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/modes/IngameCam.h"
#include "data/save/RowRef.h"
#include "data/tables/TableEnums.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/helpers/DamageFontType.h"
#include "framework/helpers/GameUtils.h"

namespace engine {
class Camera;
}  // namespace engine
class CameraShake;
class CharacterBase;
class EnemyBase;
class EnemySpawnController;
class PopupIngame;
class SubObject;
class TowerBase;
class WayPointController;

class IngameModeBase : public GameNotification {
  public:
    // Timer keys on IngameData's timer: the dungeons' time limit, then the diamond dungeon's steps.
    static constexpr int32_t kDungeonEndIdx = GameUtils::dungeonGameEnd_Idx;
    // The character count made at set-up: one per combine stage 0 to 5.
    static constexpr int32_t kCombineStages = 6;
    // The closing routine's waits, in real seconds.
    static constexpr float kWinRocketWait = 2.0f;
    static constexpr float kWinHideWait = 0.4f;
    static constexpr float kWinJetWait = 0.6f;
    static constexpr float kWinResultWait = 1.4f;
    static constexpr float kLoseResultWait = 3.0f;
    // Dungeon pick skills raised one level at the start.
    static constexpr int32_t kGoldDungeonPick = 9999;
    static constexpr int32_t kDiaDungeonPick = 9998;

    // ---- Fields, in declared order (scene references are set in the scene) ----------------------

    engine::Ref<engine::Camera> mainCam;
    // Orthographic.
    engine::Ref<engine::Camera> bgCam;
    // The background camera's size aimed at.
    float minOrthographicSize = 8.0f;
    float maxOrthographicSize = 15.0f;
    engine::Ref<EnemySpawnController> spawnController;
    engine::Ref<WayPointController> wayPontController;
    engine::Ref<engine::Transform> mapTrans;
    engine::Ref<TowerBase> tower;
    // Where the main character stands.
    engine::Ref<engine::Transform> characterTrans;
    engine::Ref<CharacterBase> mainCharacter;
    engine::Ref<PopupIngame> popupIngame;
    std::vector<engine::Ref<SubObject>> subObjList;
    // From the attack range at set-up.
    float mapScale = 15.0f;
    engine::Ref<CameraShake> camShake;
    DLL_Datatables::eTutorialActionType eTutoAction = DLL_Datatables::eTutorialActionType::TAT_None;

    // Every zoom asked of the mode, in order.
    std::vector<IngameCam> zoomCalls;

    // ---- Virtual operations, in slot order ------------------------------------------------------

    // Each mode's set-up, once when the mode first starts.
    void Init() override {}
    void OnUpdateStatus(DLL_Datatables::eAbilityType a) override;
    void OnUpdatePickSkill(PickSkillInfo& pickSkill) override;
    void OnUpdateEnemyDeath(engine::Ref<EnemyBase> enemy) override;
    void OnIngameEnd(bool isWin) override;
    void OnTransferMainCharacter() override;
    void OnChangeIngameCostume(int32_t) override {}
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    // The common set-up, in its eighteen steps.
    virtual void InitIngame(DLL_Datatables::eDungeonGroupType dT);
    // The per-frame step of a main chapter; the dungeons have their own.
    virtual void UpdateIngame();

    // Runs the mode's per-frame step once its set-up has run.
    void Update() override;
    // Going to the background during play pauses the battle with the pause popup.
    void OnApplicationPause(bool pause) override;

    // ---- Camera (main chapters only) -----------------------------------------------------------

    // Fits the cameras to the tower's range.
    void SetMinimumCamView();
    void SetMaximumCamView();
    // The tower's camera correction for the zoom step, then the fit.
    void OnChangeZoom(IngameCam camType);
    void UpdateCam() {}

    // ---- Tutorial layers -----------------------------------------------------------------------

    void SetTutoType(DLL_Datatables::eTutorialActionType type);
    // The character and the tower's layer part take the named layer.
    void SetMainCharacterChangeLayer(const std::string& layerName);
    // The object and every descendant, inactive ones included.
    static void ChangeLayer(engine::Transform* t, int layer);

    // ---- Queries and forwards ------------------------------------------------------------------

    // Where the main character stands; zero without a main character.
    engine::Vector3 GetMainCharacterPos() const;
    // The main character's bullet start point; zero when there is none.
    engine::Vector3 GetMainCharacterBulletStarterPos() const;
    // IT_None without a main character.
    DLL_Datatables::eItemType GetMainCharacterCostume() const;
    void SyncChargeCount();
    void SetJump();
    void SetEnemyHPGauge(DLL_Datatables::eMonsterType monType, engine::Vector3 position, int64_t cur,
                         int64_t max, DamageFontType fT, int64_t dmg);
    // Adds the frame's unscaled time to the battle's play time.
    void UpdateIngamePlayTime();
    void GetCoinCnt() {}

    // ---- Skills --------------------------------------------------------------------------------

    // Casts a special skill: true when it counts as used (also for a type that creates nothing), false
    // when a target type finds nothing or a heal or jump is refused (nothing created then).
    virtual bool OnUseSkill(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                            RowRef<DLL_Datatables::cSkill_Special> special,
                            RowRef<DLL_Datatables::cPickSkill_Attribute> pickAttr, bool isAuto);
    // The cast's target positions: the main character's for STT_Self, else those of GetTarget.
    std::vector<engine::Vector3> GetTargetPos(DLL_Datatables::eSkillTargetType sT, int32_t cnt,
                                              float mulValue) const;
    // Living enemies in the skills' range (5.5 × mulValue) by the type's rule; none for other types.
    std::vector<engine::Ref<EnemyBase>> GetTarget(DLL_Datatables::eSkillTargetType sT, int32_t cnt,
                                                  float mulValue) const;
    // The types 1 to 5 aim at something.
    static bool IsNeedTarget(DLL_Datatables::eSkillTargetType sT);
    // The spawner's random point between the two distances; zero without a spawner.
    engine::Vector3 GetNearRandomPos(float minDist, float maxDist, int32_t cnt) const;
    // Fills the pools of a special type's effects (and their hit effects) before the battle.
    void PreLoadSkillEffect(DLL_Datatables::eSpecialSkillType eSST, int32_t effectIdx);
    // Two of the passive effect's template, when it has one.
    void PreLoadSkillEffect(DLL_Datatables::eEffectType eET, int32_t effectIdx);

    // Told of every cast that counts as used (the headless trace lists them); none by default.
    using CastListener = std::function<void(int32_t skillIdx, DLL_Datatables::eSpecialSkillType type)>;
    static inline CastListener castListener;

    // The set-up has run and the frame steps.
    bool IsInitIngame() const { return isInitIngame_; }

  protected:
    // The dungeons' start: the weapon's first combine result and the dungeon's own pick skill, one level
    // each; true.
    bool AddForcedPickSkill();
    // The frame's shared tail for the dungeons: shared passive timer, enemies, character, companions.
    void UpdateDungeonObjects(float dt);
    // The closing sequence after the end, in real time.
    engine::Routine IngameEndRoutine(bool isWin);
    void OpenResult(bool isWin);
    // A named pool filled at set-up.
    static void PreLoad(const std::string& name, int count, bool isNeedPanel = false);

  private:
    void InitCharacters();
    void PreLoadEffects(DLL_Datatables::eDungeonGroupType dT);
    void PreLoadSkillEffects();
    void InitSubObjects();
    void InitCameras();
    void InitMapScale(DLL_Datatables::eDungeonGroupType dT);

    bool isInitIngame_ = false;
};
