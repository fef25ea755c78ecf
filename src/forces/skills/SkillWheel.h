#pragma once
// The wheel: rolls out through the enemies, hitting each it touches, and with a turning row comes back
// toward its return point at half its life.
#include "data/save/RowRef.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "forces/bullets/EffectBase.h"
#include "forces/bullets/NormalBullet.h"

class SkillWheel : public EffectBase {
  public:
    float speed = 10.0f;
    float gravity = 9.81f;
    eBulletReturnType returnType = eBulletReturnType::Immediate;
    PassiveList passives;
    // Its Value2 > 0 turns the wheel back after Value3 × 0.5 s.
    RowRef<DLL_Datatables::cSkill_Special> special;
    // Where a turning wheel heads back to (a template value).
    engine::Vector3 returnPos;

    // Set-up: also finds the rigid body.
    void Awake() override;
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void SetData(RowRef<DLL_Datatables::cSkill_Special> sp) { special = std::move(sp); }
    // Parks it: collider off, no passives, still and kinematic.
    void ClearNormalBullet();
    // By returnType: WaitTime stops hitting, Loop stays, others return.
    void ReturnBullet();
    // Dynamic, with zero velocities.
    void ResetRigidBody();

  private:
    void TurnBack();
};
