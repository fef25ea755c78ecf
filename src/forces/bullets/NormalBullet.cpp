/*
 * Launches a bullet once with a single velocity change and lets physics carry it until a trigger
 * contact. A contact with the sought tag passes a private copy of the damage record to the target,
 * shows the hit effect if the target survives, and then ends the bullet by its return type unless
 * it pierces. Since a hit can run code that removes the bullet or its target, both are held by
 * reference and checked again after each SetHit.
 */
#include "forces/bullets/NormalBullet.h"

#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterBase.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kCharacterHitLife = 1.0f;
constexpr float kEnemyHitLife = 0.5f;
constexpr const char* kGoldDungeonHit = "GoldDungeon_Hit";

// other->GetComponentInParent<T>(): mostly on the touched collider's own object, which the collider
// keeps, sparing a walk over that object's components at every hit.
template <typename T>
T* BehindCollider(engine::Collider* other) {
    const engine::GameObject* go = other->gameObject();
    if (go && go->ActiveInHierarchy())
        if (T* own = other->OwnComponent<T>()) return own;
    return other->GetComponentInParent<T>();
}
}  // namespace

void NormalBullet::Awake() {
    EffectBase::Awake();
    // The base set-up looks up the pool handle and the collider but not the body, which the launch
    // needs.
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
}

void NormalBullet::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    SetDamagePack(std::move(dmg));
    // Cleared at each arming, so SetPierce has to be called after InitBullet.
    isPierce = false;
    if (IsGoldDungeon()) explosionName = kGoldDungeonHit;
    enterCnt = 0;
    if (col) col->SetEnabled(true);
    passives = std::move(p);
    // Has to come before the push: it clears the speed left from the last flight and makes a
    // parked kinematic body respond to forces again. The facing is set next, as the push follows
    // forward.
    ResetBody(true);
    FaceFlat(targetDir);
    const float v = speed * multipleSpd;
    if (v > 0.0f && rigidBody)
        rigidBody->AddForce(transform()->forward() * v, engine::ForceMode::VelocityChange);
}

// InitBullet undoes all of this, so a parked bullet can be armed again without passing through its
// pool.
void NormalBullet::ClearNormalBullet() {
    enterCnt = 0;
    if (col) col->SetEnabled(false);
    passives.clear();
    ResetBody(false);
}

void NormalBullet::ReturnBullet() {
    ReturnByType(returnType);
}

void NormalBullet::OnTriggerEnter(engine::Collider* other) {
    if (!IsTargetTag(other)) return;
    // Keep a handle: a hit may end the battle and return this bullet with everything else.
    engine::Ref<NormalBullet> self(this);
    if (dmgPack.owner == DamagePack::Owner::Enemy) {
        CharacterBase* c = BehindCollider<CharacterBase>(other);
        if (c && c->gameObject()->ActiveInHierarchy()) {
            engine::Ref<CharacterBase> target(c);
            c->SetHit(CopyPack());
            if (!self) return;
            if (target && !target->IsDeath())
                MakeHitEffect(target->transform()->position(), kCharacterHitLife);
            enterCnt += 1;
        }
    } else {
        EnemyBase* e = BehindCollider<EnemyBase>(other);
        if (e && e->gameObject()->ActiveInHierarchy()) {
            // False means the bullet is gone or has already been handled by ReturnBullet, so it
            // must not be returned a second time below.
            if (!HitEnemy(e)) return;
            if (!self) return;
        }
    }
    if (!isPierce) ReturnBullet();
}

bool NormalBullet::HitEnemy(EnemyBase* enemy) {
    engine::Ref<NormalBullet> self(this);
    engine::Ref<EnemyBase> target(enemy);
    // Asked before the hit, because afterwards the enemy may no longer exist.
    const bool ignore = enemy->IsIgnoreBulletPassive();
    enemy->SetHit(CopyPack());
    if (!self) return false;
    if (target && !target->IsDeath() && HasIdleHitEffect()) {
        if (ObjectPoolReturn* fx = MakeHitEffect(target->transform()->position(), kEnemyHitLife);
            fx && !IsDailyDungeon())
            fx->transform()->SetLocalScale(target->transform()->localScale() * transform()->localScale().x);
    }
    // Ends the bullet even while it pierces, and leaves this hit out of enterCnt.
    if (ignore) {
        ReturnBullet();
        return false;
    }
    enterCnt += 1;
    return true;
}
