#pragma once
// The attack drone: flies at an enemy, hits it, and re-targets a random enemy in the skills' range
// until its life ends or its starter returns.
#include "forces/bullets/EffectBase.h"

class EnemyBase;

class SkillAttackDrone : public EffectBase {
  public:
    float speed = 10.0f;
    PassiveList passives;

    // Set-up: also finds the rigid body.
    void Awake() override;
    // Faces targetDir at its own height and takes off at speed.
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    void OnTriggerEnter(engine::Collider* other) override;
    // Put to sleep, then dynamic with zero velocities.
    void ResetRigidBody();
};
