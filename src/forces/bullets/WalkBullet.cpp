/*
 * Runs a pooled bomb from arming to its return. InitBullet launches it, OnTriggerEnter handles the
 * targets it meets, and ReturnBullet stops it for the blast delay before the pool takes it back. A
 * bomb owned by an enemy hits the character on contact, while any other goes through Explode,
 * which schedules blasts on the battle state. Both paths count contacts in enterCnt, which is
 * checked against the pierce limit. The speed factor must be set before InitBullet, which reads it
 * for the launch.
 */
#include "forces/bullets/WalkBullet.h"

#include <cmath>
#include <string>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "data/constants/GameConst.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterBase.h"
#include "forces/skills/SkillAreaDamage.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::ePassiveBulletSkillType;
using DLL_Datatables::GameConst;

namespace {
constexpr float kRunAniSpd = 4.0f;
constexpr float kHitLife = 1.0f;
constexpr float kExplosionLife = 1.0f;
// One damage tick at the blast's start, gone after 1 s.
constexpr float kExplosionMaxTime = 1.0f;
constexpr float kExplosionTick = 100.0f;
constexpr const char* kExplosion = "DeadExplosion";
constexpr const char* kExplosionCombine = "DeadExplosion_Combine";
constexpr const char* kGoldDungeonHit = "GoldDungeon_Hit";

// base to the power n in 32-bit floats, as the game's power helper rounds it.
float PowF(float base, int32_t n) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(n)));
}

void PlayClip(engine::Animation* anim, const char* name, float spd) {
    if (!anim || !anim->Play(name)) return;
    if (engine::AnimationState* s = anim->GetState(name)) s->speed = spd;
}
}  // namespace

void WalkBullet::Awake() {
    EffectBase::Awake();
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
}

void WalkBullet::RemapRefs(const engine::CloneMap& map) {
    EffectBase::RemapRefs(map);
    anim = map.Remap(anim);
    idleEffect = map.Remap(idleEffect);
}

void WalkBullet::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    SetDamagePack(std::move(dmg));
    // A reused bomb still carries the state ReturnBullet left, with the idle effect shown and the
    // collider off, so both are undone while arming.
    if (idleEffect) idleEffect->SetActive(false);
    PlayClip(anim.Get(), "Run", kRunAniSpd);
    enterCnt = 0;
    if (col) col->SetEnabled(true);
    passives = std::move(p);
    // The push below goes along forward, so the turn has to come first. With speed 10 and a factor
    // of 1.5 the launch adds 15 units per second.
    FaceFlat(targetDir);
    ResetBody(true);
    if (rigidBody)
        rigidBody->AddForce(transform()->forward() * (speed * multipleSpd),
                            engine::ForceMode::VelocityChange);
}

void WalkBullet::ClearNormalBullet() {
    enterCnt = 0;
    if (col) col->SetEnabled(false);
    passives.clear();
    ResetBody(false);
}

float WalkBullet::ExplosionDelay() const {
    // Only a factor above 1 divides: 2 halves the wait, 0.5 leaves it whole. This also keeps a
    // zero factor out of the division.
    return multipleSpd > 1.0f ? GameConst::Explosion_Mechanic_Sec / multipleSpd
                              : GameConst::Explosion_Mechanic_Sec;
}

void WalkBullet::ReturnBullet() {
    if (!oPR) {
        engine::Destroy(gameObject());
        return;
    }
    // Waiting on with the collider on, each new contact would blast and multiply the record again.
    if (col) col->SetEnabled(false);
    if (idleEffect) idleEffect->SetActive(true);
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetVelocity(engine::Vector3::zero());
        body->SetAngularVelocity(engine::Vector3::zero());
    }
    PlayClip(anim.Get(), "Idle", idleAniSpd);
    StartCoroutine(ReturnAfter(ExplosionDelay()));
}

engine::Routine WalkBullet::ReturnAfter(float t) {
    co_await engine::WaitForSeconds(t);
    if (oPR) oPR->ForcedReturnPool();
}

void WalkBullet::OnTriggerEnter(engine::Collider* other) {
    if (!IsTargetTag(other)) return;
    // The last pierce row counts.
    float pierceMax = 1.0f;
    float rate = 0.0f;
    for (const auto& row : passives) {
        if (row.PassiveBulletSkillType != ePassiveBulletSkillType::PBST_Pierce) continue;
        // Value1 counts the contacts after the first: 2 gives a limit of 3, and without a pierce
        // row the limit stays 1.
        pierceMax = row.Value1 + 1.0f;
        rate = row.Value2;
    }
    engine::Ref<WalkBullet> self(this);
    if (dmgPack.owner == DamagePack::Owner::Enemy) {
        CharacterBase* c = other->GetComponentInParent<CharacterBase>();
        if (c && c->gameObject()->ActiveInHierarchy()) {
            engine::Ref<CharacterBase> target(c);
            DamagePack hit = CopyPack();
            // Damage grows with the contacts already made: at a rate of 0.5 the first hit is
            // unchanged, the second takes 1.5 and the third 2.25 times the damage. The factor goes
            // on the copy, not on dmgPack.
            if (rate != 0.0f && enterCnt >= 1) hit.MultipleDamage(PowF(1.0f + rate, enterCnt));
            c->SetHit(hit);
            // The hit may run code that destroys this bomb, so the reference is checked before any
            // member is touched again.
            if (!self) return;
            if (target && !target->IsDeath()) MakeHitEffect(target->transform()->position(), kHitLife);
            enterCnt += 1;
        }
    } else {
        EnemyBase* e = other->GetComponentInParent<EnemyBase>();
        // False means Explode has already called ReturnBullet; going on could start a second
        // return.
        if (e && e->gameObject()->ActiveInHierarchy() && !Explode(e)) return;
    }
    if (!self) return;
    // A tagged collider without an active target adds no contact, yet a bomb without passives
    // returns here all the same.
    if (passives.empty() || static_cast<float>(enterCnt) >= pierceMax) ReturnBullet();
}

// The blasts run as waits on the battle state, so they go off even after the bomb is back in its pool.
bool WalkBullet::Explode(EnemyBase* enemy) {
    IngameData* battle = IngameData::Instance();
    GameManager* gm = GameManager::Existing();
    const engine::Vector3 P = enemy->transform()->position();
    const bool ignore = enemy->IsIgnoreBulletPassive();
    // Changes the bomb's own record, so with pierce the rate applies again at each further enemy.
    dmgPack.MultipleDamage(GameConst::ExplosionDamage_Mechanic_Rate);

    const bool combined = battle->towerInfo.combineWeaponType == eCharacterAttackType::CAT_Mechanic;
    // With an extra count of 2 the combination makes 3 blasts, due at t, t + w and t + 2w, where w
    // is AddExplosion_WaitTime_Sec.
    const int32_t count = combined ? GameConst::AddExplosion_EMechanic_Count + 1 : 1;
    const std::string blast = combined ? kExplosionCombine : kExplosion;
    const engine::Vector3 S = transform()->localScale();
    const float t = ExplosionDelay();
    // The enemy's x and z at the bomb's own height, fixed now because the enemy may have moved by
    // the time a blast goes off.
    const engine::Vector3 at(P.x, transform()->position().y, P.z);
    const engine::Vector3 back = -transform()->forward();
    const engine::Ref<WalkBullet> self(this);
    // The record at contact stands in if the bomb is gone by the time a blast goes off.
    const DamagePack atContact = CopyPack();

    for (int32_t i = 0; i < count; ++i) {
        const float wait = t + static_cast<float>(i) * GameConst::AddExplosion_WaitTime_Sec;
        battle->Start_CO_WaitTime_After_CB(wait, [self, atContact, blast, at, S, i] {
            GameManager* m = GameManager::Existing();
            if (!m) return;
            ObjectPoolReturn* obj = m->MakeObject(blast, at, kExplosionLife);
            if (!obj) return;
            // Blast i is scaled by the power i: a factor of 1.2 gives 1, 1.2 and 1.44 times the
            // bomb's scale.
            obj->transform()->SetLocalScale(i > 0 ? S * PowF(GameConst::AddExplosion_Pow_Scale, i) : S);
            if (SkillAreaDamage* area = obj->GetComponent<SkillAreaDamage>()) {
                DamagePack record;
                record.CopyTo(self ? self->dmgPack : atContact);
                area->InitSkill(record, at);
                area->SetTime(kExplosionMaxTime, kExplosionTick);
            }
        });
    }

    if (!enemy->IsDeath() && HasIdleHitEffect()) {
        const std::string hitName = explosionName;
        battle->Start_CO_WaitTime_After_CB(t, [hitName, at, back] {
            if (GameManager* m = GameManager::Existing())
                if (ObjectPoolReturn* fx = m->MakeObject(hitName, at, kHitLife))
                    fx->transform()->SetForward(back);
        });
        if (IsGoldDungeon() && gm && gm->GetObjectCount(kGoldDungeonHit) > 0)
            gm->MakeObject(kGoldDungeonHit, at, kHitLife);
    }

    if (ignore) {
        ReturnBullet();
        return false;
    }
    enterCnt += 1;
    return true;
}
