#pragma once
// One enemy of a battle, on a pooled template; its kind selects its special rules. Set-up, conditions,
// hits, deaths and revival in EnemyBase.cpp; the per-frame step, clips, attack, kind skills and looks in
// EnemyBaseBehaviour.cpp; the diamond dungeon runner in EnemyBaseDia.cpp.
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationType.h"
#include "battle/StatusBase.h"
#include "battle/damage/DamagePack.h"
#include "battle/enemies/ConditionData.h"
#include "data/tables/containers/cMonster_DataTable.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/helpers/CountDownTimer.h"
#include "framework/helpers/voidDelegate.h"

class AnimationData;
class ObjectPoolReturn;
class TowerBase;

class EnemyBase : public engine::Component {
  public:
    // A material's colours as first found.
    struct Material_Color {
        engine::Color OutlineColor;
        engine::Color ShadedColor;
    };

    // Scene references, set on the template.
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Transform> BulletStarter;
    engine::Ref<engine::Transform> hitTrans;
    engine::Ref<ObjectPoolReturn> oPR;

    DLL_Datatables::eMonsterType monsterType = DLL_Datatables::eMonsterType::MT_None;
    // The attack cool-down (kind Attack) and the bosses' skill cycles.
    CountDownTimer timer;
    engine::Vector3 targetPos;
    int64_t curHP = 0;
    int64_t maxHP = 0;
    // Shared handles: the per-frame walk goes through a copy while expiries remove entries.
    std::vector<std::shared_ptr<ConditionData>> conditionDatas;
    // The loaded monster row; null before the first Init.
    const DLL_Datatables::cMonster* monInfo = nullptr;
    // The renderers whose own materials are the live ones, in renderer order.
    std::vector<engine::Ref<engine::Renderer>> rendererMaterials;
    std::vector<engine::Material> originalMaterials;
    std::vector<Material_Color> materialColor;
    float targetDistance = std::numeric_limits<float>::max();
    float colorChangeTime = 0.0f;
    engine::Ref<TowerBase> tower;
    // The attack clips' shot components, each named after its clip; found on the first Init.
    std::vector<engine::Ref<AnimationData>> aniDatas;
    std::map<AnimationType, engine::RoutineHandle> dicAniCo;
    float diaPosX = 0.0f;
    float diaMoveSpd = 4.0f;
    engine::Ref<engine::Collider> col;

    // Bumped by every Init, so a contact list can tell a re-armed enemy from the one it listed.
    uint32_t armSerial = 0;

    EnemyBase() = default;
    EnemyBase(const EnemyBase& other) = default;

    // Set-up when spawned; forcedType MT_None keeps the row's kind. s is copied.
    virtual void Init(engine::Ref<TowerBase> t, engine::Vector3 tPos, const StatusBase& s,
                      const DLL_Datatables::cMonster& m, DLL_Datatables::eMonsterType forcedType);
    // Clears the last use (the recorded materials stay) and starts the kind's entry.
    virtual void ResetEnemy();
    // Faces the point at its own height.
    virtual void SetTarget(engine::Vector3 tPos);
    // The per-frame step with the frame's scaled time.
    virtual void UpdateTic(float sec);
    // Plays a clip and schedules what follows it; a clip the template lacks logs "Notfind Clip " + name.
    virtual void SetAnimation(AnimationType aniType, bool isForced, voidDelegate del, float forcedSpd);
    // 1 while no attack cool-down runs.
    virtual int NeedFindTagetCount();
    // A player-owned hit. Ignored on an ended battle, on an inactive, dead, dying or waiting enemy and on
    // an invincible berserker.
    virtual void SetHit(DamagePack dmg);

    // Brings a waiting enemy back.
    void StartRevival();
    // 3 units back within 0.2 s, with no condition.
    void ForcedApplyKnockback();
    // Straight move of target by direction × dist over time seconds of scaled time.
    engine::Routine ApplyKnockback(engine::Ref<engine::Transform> target, engine::Vector3 direction,
                                   float dist, float time);
    // Ends every condition with the finished countdown's key.
    void RemoveCondition(const CountDownTimer::TimerInfo& t);
    float GetPassiveValue(DLL_Datatables::eEffectType passiveType) const;

    bool IsDeath() const;
    // The stat block Init copied in.
    const StatusBase& GetStatus() const { return status; }
    float GetCurHP() const { return static_cast<float>(curHP); }
    float GetMaxHP() const { return static_cast<float>(maxHP); }
    bool IsBoss() const;
    bool IsIgnoreBulletPassive() const;
    bool IsSpecialMonster() const;
    float GetTargetDistance() const { return targetDistance; }
    void SetTargetDistance(float dist) { targetDistance = dist; }
    bool IsPlayAnimation(AnimationType ani) const;
    bool IsPlayAnimation(const std::string& ani) const;
    // The clip name of a kind: "Battle_Idle_01", "Attack_01", the first "Skill" clip, else the kind's name.
    std::string ConvertAtkAniName(AnimationType aniType) const;
    std::string FindSkillAniName() const;

    // End-of-clip callbacks, one pending per kind; nothing while the enemy is inactive.
    void StartWaitAfterCB(AnimationType ani, float t, voidDelegate del);
    engine::Routine WaitAfterCB(float t, voidDelegate del);
    void StopWaitCo(AnimationType type);
    void SetBattleIdle();
    std::vector<engine::Vector3> GetDivideMonPosList(float dist,
                                                     const std::vector<engine::Vector3>& dir) const;

    // Hit tint fade, once per step.
    void UpdateColor();
    // Width 4 in "FF0040" for the outlined kinds, else width 2 in each material's own colour.
    void SetChangeOutLine(float outVal);
    // The lobby's display: collects the materials on first use and sets every outline width.
    void SetLobbyChangeOutLine(float outVal);
    void SetOriginalShader();
    void SetDeathShader(float t, bool isAtive, voidDelegate del);

    // Diamond dungeon orders (EnemyBaseDia.cpp).
    void SetDiaPosX(float posX, float moveSpd);
    void SetRunSpd(float spd);
    // The runner rolls: Rolling_Start, then the rolling clip with its effect; other kinds ignore it.
    void SetBoostMode(float spd);
    // Each frame after a lost diamond dungeon: roll on forward at 8 units a second.
    void DiaRun();
    // The runner's roll on death: two yaw sweeps from 90 degrees.
    engine::Routine RotateObject();
    // Over |targetAngle| / rotationSpeed seconds of scaled time the world yaw goes from 90 to targetAngle.
    engine::Routine RotateY(float targetAngle, float rotationSpeed);

    static bool IsBossKind(DLL_Datatables::eMonsterType t);
    // Every kind with the thick red outline.
    static bool IsOutlinedKind(DLL_Datatables::eMonsterType t);

    void RemapRefs(const engine::CloneMap& map) override;

  protected:
    // A shared passive made on the spot (the enemies' buffs have no table row).
    static DLL_Datatables::cSkill_Passive MakePassive(int32_t idx, DLL_Datatables::eEffectType eT,
                                                      float value);
    // Set while a berserker's last stand is ending, so the passives' own end does not end it twice.
    bool berserkEnding = false;
    // Movement factor f and attack factor g.
    float MoveFactor() const;
    float AttackFactor() const;
    // The kind's entry at the end of ResetEnemy, and its cycle's action.
    void StartEntry();
    void SkillAction();
    void SpawnWall();
    void ForcedAttack();
    void Special3Action();
    void SupporterAction();
    void Die(const DamagePack& dmg, int64_t d);
    void BerserkerEnd();
    void ReturnToPool();
    void CollectMaterials();
    void SetColliderOn(bool on);
    void SetHitTint();
    engine::Vector3 HitPoint() const;
    float RowV1() const { return monInfo ? monInfo->V1 : 0.0f; }
    void UpdateDiaDungeon(float sec);
    // The attack's shot, fired through its shot component after the clip's lead-in.
    engine::Routine DelayedShot(float t, engine::Ref<AnimationData> shot, DamagePack record, float cool);
    // The runner's entry after its spawn clip: one of the idle clips, then the run and the battle's start.
    void DiaIdleShow();
    // The death roll, stopped when the death clip has played.
    engine::RoutineHandle rollingCo;
    void UpdateBlocked(float sec, bool& stop);

  private:
    // Set by Init alone, so that what is derived from it below stays true to it.
    StatusBase status;
    // The share of a hit's damage taken: 1 - damage reduction - defence of `status`, asked on every hit.
    float takenRate_ = 1.0f;

    static constexpr int kKindCount = static_cast<int>(AnimationType::Fly_Loop) + 1;
    // The state a kind's clip name finds in `anim`, and whether that name is not empty. Asked several
    // times per enemy and frame, so each kind is found by name once per clip list and kept.
    engine::AnimationState* KindState(AnimationType ani, bool& named) const;
    // What KindState found, good while `anim` is the same player with the same states stamp; seenAt
    // is the last stamp of all players when that held.
    struct KindStates {
        const engine::Animation* of = nullptr;
        uint64_t stamp = 0;
        uint64_t seenAt = 0;
        std::bitset<kKindCount> known, named;
        std::array<engine::AnimationState*, kKindCount> state{};
    };
    mutable KindStates kindStates_;
    // The attack range and move speed of `status`, read by every step: `status` changes in Init alone,
    // and each Init moves armSerial, so they are looked up once per arming.
    struct StepStats {
        bool known = false;
        uint32_t serial = 0;
        float atkRange = 0.0f;
        float moveSpd = 0.0f;
    };
    const StepStats& StepStatsNow() const;
    mutable StepStats stepStats_;
};
