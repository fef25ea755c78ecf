#pragma once
// A straight projectile without damage, moving along its own direction, that ends at the first
// "Enemy" trigger it touches (leaving a copy of its explosion there when it has one).
#include "engine/physics/Physics.h"
#include "forces/bullets/AttackBase.h"

class Attack_NormalBullet_2D : public AttackBase, public engine::ITriggerListener {
  public:
    float speed = 10.0f;
    // In its own space.
    engine::Vector3 direction = engine::Vector3::right();

    // Set-up when created: the pool handle and the moving tick.
    void Awake() override;
    void OnActivate() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
