/*
 * Moves an orb in two throws. InitEXP faces it, arms its collider and schedules the first Launch;
 * touching the collector then moves it there and throws it again with the collider off. SetLvUp
 * has to come after InitEXP, which clears the flag, and before the contact that reads it.
 */
#include "forces/tower/EXPBase.h"

#include "engine/physics/Rigidbody.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/pooling/ObjectPoolManager.h"

namespace {
// The throw waits this long so the orb is seen leaving the enemy before it flies.
constexpr float kLaunchDelay = 0.1f;
// How long the level-up burst stays at the collector.
constexpr float kExplosionTime = 0.6f;
// Half the spread of the bounce point around the collector.
constexpr float kBounceSpread = 0.5f;
}  // namespace

void EXPBase::ResetRigidBody() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    body->isKinematic = false;
    body->SetVelocity(engine::Vector3::zero());
    body->SetAngularVelocity(engine::Vector3::zero());
    // Sleeping holds the orb still until Launch wakes it.
    body->Sleep();
}

engine::Routine EXPBase::WaitAfterCB(float t, voidDelegate del) {
    return WaitGameTimeThenCall(t, std::move(del));
}

void EXPBase::Launch(engine::Vector3 force) {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    body->AddForce(force, engine::ForceMode::VelocityChange);
    body->WakeUp();
}

void EXPBase::InitEXP(engine::Vector3 targetDir) {
    ResetRigidBody();
    engine::Transform* t = transform();
    // Taking the orb's own height keeps the look direction level.
    engine::Vector3 look = {targetDir.x, t->position().y, targetDir.z};
    t->LookAt(look);
    if (engine::Collider* c = col.Get()) c->SetEnabled(true);
    // Drops a launch still pending from an earlier InitEXP, which would add a second push.
    StopAllCoroutines();
    const engine::Vector3 force = t->forward() * speed * multipleSpd;
    // The ref goes null if the orb is destroyed during the delay, and the launch is then skipped.
    engine::Ref<EXPBase> self(this);
    StartCoroutine(WaitAfterCB(kLaunchDelay, [self, force] {
        if (EXPBase* orb = self.Get()) orb->Launch(force);
    }));
    isLevelUp = false;
}

void EXPBase::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("EXPCollider")) return;
    ResetRigidBody();
    engine::Transform* collector = other->transform();
    engine::Random& cosmetic = engine::Random::Cosmetic();
    const float a = cosmetic.Range(-kBounceSpread, kBounceSpread);
    const float b = cosmetic.Range(-kBounceSpread, kBounceSpread);
    engine::Transform* t = transform();
    t->SetPosition(collector->position() + collector->forward() * a + collector->right() * b);
    // Off until the next InitEXP, so one flight bounces only once.
    if (engine::Collider* c = col.Get()) c->SetEnabled(false);
    // Turns forward onto the orb's up axis, so the second throw goes that way at double strength:
    // speed 10 and multipleSpd 1.5 give 30.
    t->LookAt(t->position() + t->up() * speed);
    Launch(t->forward() * speed * multipleSpd * 2.0f);
    if (!explosionName.empty() && isLevelUp) {
        ObjectPoolManager::Instance()->ForcedReturnFirstObj(explosionName);
        GameManager::Instance()->MakeObject(explosionName, collector->position(), kExplosionTime);
    }
}

void EXPBase::OnDisable() {
    StopAllCoroutines();
}
