/*
 * Launches a body once and lets physics carry it, with only a height test per frame. InitSkill
 * must stop the body before pushing it, since a reused missile can keep the motion of its last
 * flight.
 */
#include "forces/skills/SkillMissile.h"

#include "engine/core/GameObject.h"

namespace {
constexpr float kAimRise = 0.5f;
}  // namespace

void SkillMissile::Awake() {
    SkillBase::Awake();
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
    OnUpdateTic = [this](float sec) { UpdateTicDel(sec); };
}

void SkillMissile::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    SkillBase::InitSkill(std::move(dmg), targetPos);
    ResetRigidBody();
    const engine::Vector3 aim(targetPos.x, targetPos.y + kAimRise, targetPos.z);
    // An aim equal to the missile's own position gives no direction to face, so the old rotation
    // stays.
    if (aim != transform()->position()) transform()->LookAt(aim);
    // VelocityChange ignores mass: speed 30 at multipleSpd 1.5 adds 45.
    if (rigidBody)
        rigidBody->AddForce(transform()->forward() * speed * multipleSpd, engine::ForceMode::VelocityChange);
}

void SkillMissile::ResetRigidBody() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    body->isKinematic = false;
    body->SetVelocity(engine::Vector3::zero());
    body->SetAngularVelocity(engine::Vector3::zero());
}

void SkillMissile::UpdateTicDel(float sec) {
    (void)sec;
    if (transform()->position().y <= 0.0f) ReturnToPool();
}
