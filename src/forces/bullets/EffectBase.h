#pragma once
// A bullet: a pooled template carrying one hit record by value from its shooter to what it touches,
// reacting only to contacts tagged for the record's owner ("Enemy" for the player's, "Player" for an
// enemy's). The kinds (straight, walking bomb, flame, beam, chain) arm and hit in their own ways.
#include <functional>
#include <string>
#include <vector>

#include "battle/damage/DamagePack.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "forces/bullets/eBulletReturnType.h"
#include "framework/helpers/voidDelegate.h"

class ObjectPoolReturn;

class EffectBase : public engine::Component, public engine::ITriggerListener {
  public:
    using UpdateTic = std::function<void(float sec)>;
    using PassiveList = std::vector<DLL_Datatables::cSkill_PassiveBullet>;

    // Optional per-frame step, given the scaled frame time.
    UpdateTic OnUpdateTic;
    DamagePack dmgPack;
    // Moves the straight kinds.
    engine::Ref<engine::Rigidbody> rigidBody;
    // Speed factor set by the weapon.
    float multipleSpd = 1.0f;
    engine::Ref<ObjectPoolReturn> oPR;
    // Hit-effect template; empty for none.
    std::string explosionName;
    engine::Ref<engine::Collider> col;
    // Reach of flames and beams.
    float distance = 0.0f;

    // Set-up when created: the pool handle and the collider, where the template did not set them.
    void Awake() override;
    // A bullet taken out of its pool is live again.
    void OnEnable() override;
    // Runs OnUpdateTic with the scaled frame time while the time scale is above 0.
    void Update() override;

    // Arms a bullet just taken from its pool; targetDir is the point it aims at, p its behaviour rows.
    virtual void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p);
    virtual void SetDistance(float dist);
    // Replaces the carried record with a private copy of dmg.
    virtual void SetDamagePack(DamagePack dmg);
    void SetMultipleSpeed(float spd) { multipleSpd = spd; }
    // del after t seconds of scaled time on this object (paused frames do not count; t <= 0 at once).
    void Start_CO_WaitTime_After_CB(float t, voidDelegate del);

    void RemapRefs(const engine::CloneMap& map) override;

  protected:
    // A private copy of the carried record, as each hit gets.
    DamagePack CopyPack() const;
    // Turns to face the point with the height difference dropped.
    void FaceFlat(engine::Vector3 target);
    // Zero velocities; dynamic makes the body move again (false parks it kinematic).
    void ResetBody(bool dynamic);
    // The contact's tag is the one the record's owner seeks.
    bool IsTargetTag(const engine::Collider* other) const;
    // The explosionName effect at (at.x, this y, at.z) facing back along this bullet's forward, for
    // life seconds; null when the name is empty or nothing was made.
    ObjectPoolReturn* MakeHitEffect(engine::Vector3 at, float life);
    // Hits on enemies are shown only from idle pooled copies.
    bool HasIdleHitEffect() const;
    // Back to the pool, or destroyed without a pool handle.
    void ReturnToPool();
    // By the return type: WaitTime stops hitting, Loop stays, the others return to the pool.
    void ReturnByType(eBulletReturnType type);
    // The battle runs the gold dungeon, or either daily dungeon.
    static bool IsGoldDungeon();
    static bool IsDailyDungeon();

  private:
    engine::Routine WaitAfterCB(float t, voidDelegate del);
};
