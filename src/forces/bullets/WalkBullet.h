#pragma once
// The mechanic weapon's walking bomb: walks forward and, at an enemy, explodes (one blast, or a growing
// series when the tower owns the mechanic combination) instead of hitting it; enemy-owned bombs hit the
// character directly. Behaviour rows of kind pierce let it walk on through more contacts.
#include <cstdint>

#include "engine/animation/Animation.h"
#include "forces/bullets/EffectBase.h"

class EnemyBase;

class WalkBullet : public EffectBase {
  public:
    float speed = 10.0f;
    // Optional: "Run" while walking, "Idle" while waiting to return.
    engine::Ref<engine::Animation> anim;
    // Shown while the bomb waits to return.
    engine::Ref<engine::GameObject> idleEffect;
    float idleAniSpd = 1.0f;
    int32_t enterCnt = 0;
    PassiveList passives;

    // Set-up: also finds the rigid body.
    void Awake() override;
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    // Parks it: no hits counted, collider off, no passives, still and kinematic.
    void ClearNormalBullet();
    // Stops and waits the blast delay before going back to its pool (destroyed without a pool handle).
    // Its collider goes off, so a waiting bomb starts no further blasts.
    void ReturnBullet();
    void OnTriggerEnter(engine::Collider* other) override;

    // The blast delay: the mechanic explosion time, shortened by a speed factor above 1.
    float ExplosionDelay() const;

    void RemapRefs(const engine::CloneMap& map) override;

  private:
    // The blasts at one enemy; false when the bomb was returned because the enemy ignores passives.
    bool Explode(EnemyBase* enemy);
    engine::Routine ReturnAfter(float t);
};
