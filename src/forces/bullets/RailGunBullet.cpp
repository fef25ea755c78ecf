/*
 * Lays a thin box of the beam's full length in front of the muzzle at arming and damages whatever
 * enters it, without moving. The reach is read from distance during InitBullet, so SetDistance has
 * to come first. Hits do not end the beam; a timer on the pool handle is started for that. Targets
 * that are dead after a hit are remembered until the next arming, so a further contact with them
 * is ignored.
 */
#include "forces/bullets/RailGunBullet.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterBase.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kHitLife = 1.0f;
constexpr float kHitScale = 1.2f;
constexpr float kBeamWidth = 0.1f;
constexpr const char* kGoldDungeonHit = "GoldDungeon_Hit";

template <typename T>
bool Listed(const std::vector<engine::Ref<T>>& list, const T* t) {
    // Compares addresses, so an entry whose target has gone does not match a live one.
    return std::any_of(list.begin(), list.end(), [t](const engine::Ref<T>& r) { return r.Get() == t; });
}
}  // namespace

void RailGunBullet::RemapRefs(const engine::CloneMap& map) {
    EffectBase::RemapRefs(map);
    laserTrans = map.Remap(laserTrans);
}

void RailGunBullet::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    SetDamagePack(std::move(dmg));
    if (IsGoldDungeon()) explosionName = kGoldDungeonHit;
    // A beam fired in mid-jump keeps its slope.
    IngameData* battle = IngameData::Existing();
    if (battle && battle->jState == IngameData::JumpState::Jump) {
        // Turns towards the full point, height included. A target at the beam's own position gives
        // no direction, so the heading is kept.
        if (targetDir != transform()->position()) transform()->LookAt(targetDir);
    } else {
        FaceFlat(targetDir);
    }
    float laserZ = 0.0f;
    if (engine::Transform* laser = laserTrans.Get()) {
        // Starts from 1 on all axes, so a reused beam does not keep the stretch of its last shot.
        engine::Vector3 s = engine::Vector3::one();
        switch (useScale) {
            case RailUseScale::X:
                s.x = distance;
                break;
            case RailUseScale::Y:
                s.y = distance;
                break;
            case RailUseScale::Z:
                s.z = distance;
                break;
        }
        laser->SetLocalScale(s);
        laserZ = laser->localPosition().z;
    }
    passives = std::move(p);
    enemys.clear();
    characters.clear();
    if (auto* box = dynamic_cast<engine::BoxCollider*>(col.Get())) {
        // With distance 30 and the laser 2 ahead of the root, the centre is 15 + 1 = 16 and the
        // box runs from 1 to 31.
        box->center = {0.0f, 0.0f, distance * 0.5f + laserZ * 0.5f};
        box->size = {kBeamWidth, kBeamWidth, distance};
    }
    // Started anew at each arming; a beam without a pool handle gets no timer here.
    if (oPR) oPR->StartEndTimer(kLifeTime);
}

void RailGunBullet::ReturnBullet() {
    ReturnToPool();
}

void RailGunBullet::OnTriggerEnter(engine::Collider* other) {
    if (!IsTargetTag(other)) return;
    if (dmgPack.owner == DamagePack::Owner::Player) {
        if (EnemyBase* e = other->GetComponentInParent<EnemyBase>();
            e && e->gameObject()->ActiveInHierarchy())
            HitEnemy(e);
    } else if (CharacterBase* c = other->GetComponentInParent<CharacterBase>();
               c && c->gameObject()->ActiveInHierarchy()) {
        HitCharacter(c);
    }
}

void RailGunBullet::HitEnemy(EnemyBase* e) {
    if (Listed(enemys, e)) return;
    // Taken before the hit, which may destroy the enemy; the checks below rely on it becoming
    // empty then.
    engine::Ref<EnemyBase> target(e);
    e->SetHit(CopyPack());
    if (!target) return;
    if (target->IsDeath()) {
        // A dead target is listed and gets no effect; the check at the top turns it away if it
        // touches the beam again.
        enemys.push_back(target);
        return;
    }
    if (!HasIdleHitEffect()) return;
    // Outside the daily dungeons the effect grows with the enemy: an enemy scale of 1.5 and a beam
    // scale of 1 give 1.5 * 1.2 = 1.8.
    if (ObjectPoolReturn* fx = MakeHitEffect(target->transform()->position(), kHitLife);
        fx && !IsDailyDungeon())
        fx->transform()->SetLocalScale(target->transform()->localScale() * kHitScale *
                                       transform()->localScale().x);
}

void RailGunBullet::HitCharacter(CharacterBase* c) {
    if (Listed(characters, c)) return;
    engine::Ref<CharacterBase> target(c);
    c->SetHit(CopyPack());
    if (!target) return;
    if (target->IsDeath()) {
        characters.push_back(target);
        return;
    }
    // Unlike for enemies, this does not ask for an idle pooled copy first, and the effect keeps
    // its own scale.
    MakeHitEffect(target->transform()->position(), kHitLife);
}
