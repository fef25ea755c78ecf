#pragma once
// The missile: flies at its target from the launch point, hits by contact, and returns on reaching the
// ground.
#include "engine/physics/Rigidbody.h"
#include "forces/skills/SkillBase.h"

class SkillMissile : public SkillBase {
  public:
    float speed = 10.0f;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Vector3 movementDirs;

    // Set-up: the pool handle, the body when the template did not set it, the per-frame step.
    void Awake() override;
    // Faces half a unit above targetPos and takes off at speed × multipleSpd.
    void InitSkill(DamagePack dmg, engine::Vector3 targetPos) override;
    // Dynamic, with zero velocities.
    void ResetRigidBody();
    // Returns to the pool at height 0 or below.
    void UpdateTicDel(float sec);
};
