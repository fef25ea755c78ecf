/*
 * Flies a pooled drone by physics and, on touching an active enemy, hits it, moves onto its spot
 * and sets off again toward a randomly drawn one. InitBullet has to run first, as it hands over
 * the damage pack that contacts are judged by and gives the first push. Both launches go through
 * ResetRigidBody, so no speed is carried over from the flight before.
 */
#include "forces/skills/SkillAttackDrone.h"

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "engine/core/GameObject.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kHitEffectLife = 1.0f;
constexpr float kHitEffectScale = 1.2f;
}  // namespace

void SkillAttackDrone::Awake() {
    EffectBase::Awake();
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
}

void SkillAttackDrone::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    SetDamagePack(std::move(dmg));
    if (col) col->SetEnabled(true);
    passives = std::move(p);
    ResetRigidBody();
    FaceFlat(targetDir);
    // With a speed of 0 or less the drone is armed and turned but stays where it is.
    if (speed > 0.0f && rigidBody)
        rigidBody->AddForce(transform()->forward() * speed, engine::ForceMode::VelocityChange);
}

void SkillAttackDrone::ResetRigidBody() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    body->Sleep();
    ResetBody(true);
}

void SkillAttackDrone::OnTriggerEnter(engine::Collider* other) {
    if (dmgPack.owner != DamagePack::Owner::Player || !IsTargetTag(other)) return;
    EnemyBase* enemy = other->GetComponentInParent<EnemyBase>();
    if (!enemy || !enemy->gameObject()->ActiveInHierarchy()) return;
    // A hit may end the battle and return this drone with everything else.
    engine::Ref<SkillAttackDrone> self(this);
    // The enemy is held by a ref as well, because SetHit may leave it destroyed; the steps below
    // test hit before they use it.
    engine::Ref<EnemyBase> hit(enemy);
    enemy->SetHit(CopyPack());
    if (!self) return;
    if (hit && !hit->IsDeath() && HasIdleHitEffect()) {
        // The size follows both sides: an enemy of scale 2 hit by a drone of x scale 1.5 gives 2 ×
        // 1.2 × 1.5 = 3.6.
        if (ObjectPoolReturn* fx = MakeHitEffect(hit->transform()->position(), kHitEffectLife))
            fx->transform()->SetLocalScale(hit->transform()->localScale() *
                                           (kHitEffectScale * transform()->localScale().x));
    }
    // Existing is not enough: a drone already put away must not be moved and pushed again.
    if (!gameObject()->ActiveInHierarchy()) return;

    // A surviving enemy may be drawn again; one put away may not.
    std::vector<engine::Ref<EnemyBase>> ignore;
    if (!hit || !hit->gameObject()->ActiveInHierarchy()) ignore.push_back(hit);
    EnemyBase* next = nullptr;
    IngameData* battle = IngameData::Existing();
    IngameModeBase* mode = battle ? battle->IngameController.Get() : nullptr;
    if (EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr) {
        const auto found = spawner->GetSkillRangeRandomTaget(1, ignore);
        if (!found.empty()) next = found.front().Get();
    }

    // VelocityChange adds to the velocity the body already has. Without this reset a drone flying
    // at 10 that turns right round would end at 10 − 10 = 0.
    ResetRigidBody();
    // The drone keeps its own height: at y 1, after hitting an enemy at (4, 0, 7), it goes to (4,
    // 1, 7).
    const float y = transform()->position().y;
    if (hit) {
        const engine::Vector3 at = hit->transform()->position();
        transform()->SetPosition({at.x, y, at.z});
    }
    if (next) {
        FaceFlat(next->transform()->position());
    } else {
        // With nobody drawn it aims at a point straight ahead and so keeps its heading.
        FaceFlat(transform()->position() + transform()->forward() * speed);
    }
    if (rigidBody) {
        rigidBody->AddForce(transform()->forward() * speed, engine::ForceMode::VelocityChange);
        rigidBody->WakeUp();
    }
}
