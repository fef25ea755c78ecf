#pragma once
// The EXP orb on the templates "EXP_L", "EXP_M" and "EXP_H": thrown from a dead enemy toward the tower,
// it bounces off the scene's "EXPCollider" collector. It only shows the kill's EXP, which was credited
// at the kill.
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "framework/helpers/voidDelegate.h"

class EXPBase : public engine::Component, public engine::ITriggerListener {
  public:
    float speed = 10.0f;
    // The enemy's distance to the tower over the tower's range; set by the kill handler.
    float multipleSpd = 1.0f;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Collider> col;
    // The level-up burst shown at the collector; empty for none.
    std::string explosionName;
    bool isLevelUp = false;

    // Launches the orb toward targetDir (the dead enemy's forward), 0.1 s after facing it.
    void InitEXP(engine::Vector3 targetDir);
    // Asleep, not kinematic, no velocity.
    void ResetRigidBody();
    void SetLvUp() { isLevelUp = true; }
    // t ≤ 0 runs del at once; otherwise once the scaled time summed over running frames exceeds t.
    engine::Routine WaitAfterCB(float t, voidDelegate del);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnDisable() override;

  private:
    void Launch(engine::Vector3 force);
};
