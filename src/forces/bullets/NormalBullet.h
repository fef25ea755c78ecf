#pragma once
// The straight bullet (gatling shots, enemy shots, skill bullets): flies forward from its arming and hits
// the first matching target, or every one while piercing. Its return type decides what a hit ends.
#include <cstdint>

#include "forces/bullets/EffectBase.h"

class NormalBullet : public EffectBase {
  public:
    float speed = 10.0f;
    eBulletReturnType returnType = eBulletReturnType::Immediate;
    int32_t enterCnt = 0;
    PassiveList passives;
    bool isPierce = false;

    // Set-up: also finds the rigid body.
    void Awake() override;
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    // The bullet survives its hits (it still ends at an enemy that ignores bullet passives).
    void SetPierce() { isPierce = true; }
    // Parks it: no hits counted, collider off, no passives, still and kinematic.
    void ClearNormalBullet();
    // By returnType (see eBulletReturnType).
    void ReturnBullet();
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    // The hit on an enemy; false when the bullet was returned because the enemy ignores bullet passives.
    bool HitEnemy(class EnemyBase* enemy);
};
