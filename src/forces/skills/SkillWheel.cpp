/*
 * Rolls a physics body through enemies and deals its damage pack on trigger contact. InitBullet
 * arms the collider, pushes the body and, when the row asks for it, starts the timer that ends in
 * TurnBack; ClearNormalBullet undoes the arming. A contact does not stop the roll, so one wheel
 * can hit several enemies.
 */
#include "forces/skills/SkillWheel.h"

#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kHitEffectLife = 0.5f;
// The wheel turns back at this share of Value3.
constexpr float kTurnShare = 0.5f;
}  // namespace

void SkillWheel::Awake() {
    EffectBase::Awake();
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
}

void SkillWheel::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    SetDamagePack(std::move(dmg));
    if (col) col->SetEnabled(true);
    passives = std::move(p);
    // VelocityChange adds to the current velocity, so the body is zeroed before the push;
    // otherwise a reused wheel would keep its old motion.
    ResetRigidBody();
    FaceFlat(targetDir);
    const float v = speed * multipleSpd;
    // Without a positive speed there is neither a push nor a turn-back timer.
    if (v <= 0.0f) return;
    if (rigidBody) rigidBody->AddForce(transform()->forward() * v, engine::ForceMode::VelocityChange);
    if (special && special->Value2 > 0.0f)
        Start_CO_WaitTime_After_CB(special->Value3 * kTurnShare, [this] { TurnBack(); });
}

void SkillWheel::TurnBack() {
    ResetRigidBody();
    FaceFlat(returnPos);
    if (rigidBody)
        rigidBody->AddForce(transform()->forward() * speed * multipleSpd, engine::ForceMode::VelocityChange);
}

void SkillWheel::ResetRigidBody() {
    ResetBody(true);
}

void SkillWheel::ClearNormalBullet() {
    if (col) col->SetEnabled(false);
    passives.clear();
    ResetBody(false);
}

void SkillWheel::ReturnBullet() {
    ReturnByType(returnType);
}

void SkillWheel::OnTriggerEnter(engine::Collider* other) {
    if (dmgPack.owner != DamagePack::Owner::Player || !IsTargetTag(other)) return;
    EnemyBase* enemy = other->GetComponentInParent<EnemyBase>();
    if (!enemy || !enemy->gameObject()->ActiveInHierarchy()) return;
    engine::Ref<SkillWheel> self(this);
    engine::Ref<EnemyBase> hit(enemy);
    // The hit can run code that destroys the wheel or the enemy, so both are held as refs and
    // tested again before use.
    enemy->SetHit(CopyPack());
    if (!self) return;
    if (hit && !hit->IsDeath() && HasIdleHitEffect()) {
        if (ObjectPoolReturn* fx = MakeHitEffect(hit->transform()->position(), kHitEffectLife))
            fx->transform()->SetLocalScale(hit->transform()->localScale() * transform()->localScale().x);
    }
}
