/*
 * A shot that carries a row of child bullets and hops from enemy to enemy. InitBullet resets it
 * for a new flight, then StartBounce adds the children and pushes it off. Each accepted hit in
 * OnTriggerEnter raises enterCnt and puts the enemy on ignoreList, after which JumpTo sends the
 * shot on or ReturnBullet ends it. The pool callback ReturnObj gives the children back.
 */
#include "forces/bullets/BounceBullet.h"

#include <algorithm>
#include <cmath>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "engine/core/GameObject.h"
#include "forces/bullets/NormalBullet.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::ePassiveBulletSkillType;

namespace {
constexpr float kHitLife = 1.0f;
// After a hit the shot restarts this far behind the enemy, and its bullets aim this far ahead of it.
constexpr float kStepBack = 0.5f;
constexpr float kChildAimAhead = 2.0f;
}  // namespace

void BounceBullet::Awake() {
    EffectBase::Awake();
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
}

void BounceBullet::RemapRefs(const engine::CloneMap& map) {
    EffectBase::RemapRefs(map);
    childTrans = map.Remap(childTrans);
}

void BounceBullet::ArmPoolCallback() {
    if (oPR) oPR->SetPoolCallback([this](ObjectPoolReturn* obj) { ReturnObj(obj); }, this);
}

// enterCnt and ignoreList belong to a single flight. Left over from an earlier one, they would
// change the damage and make the shot pass through enemies it has not hit yet.
void BounceBullet::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    ResetBody(true);
    ArmPoolCallback();
    SetDamagePack(std::move(dmg));
    firstTargetPos = {targetDir.x, transform()->position().y, targetDir.z};
    enterCnt = 0;
    passives = std::move(p);
    FaceFlat(targetDir);
    ignoreList.clear();
}

void BounceBullet::StartBounce(const std::string& eName, int32_t bulletCnt, float interval) {
    // The number asked for, not the number made: it is a damage factor for later hits even if some
    // children could not be created.
    bulletCount = static_cast<float>(bulletCnt);
    normalBullets.clear();
    GameManager* gm = GameManager::Existing();
    engine::Transform* parent = childTrans ? childTrans.Get() : transform();
    const engine::Vector3 left = -transform()->right();
    for (int32_t i = 0; gm && i < bulletCnt; ++i) {
        ObjectPoolReturn* obj = gm->MakeObject(eName, parent, engine::Space::Self, kChildReturnTime);
        if (!obj) continue;
        // Centres the row on the shot: three bullets at interval 1 get shifts of -1, 0 and 1, and
        // two get -0.5 and 0.5. A positive shift goes to the left.
        const float shift =
            static_cast<float>(i) * interval - static_cast<float>(bulletCnt - 1) * interval * 0.5f;
        obj->transform()->SetPosition(obj->transform()->position() + left * shift);
        if (NormalBullet* b = obj->GetComponent<NormalBullet>()) {
            b->ClearNormalBullet();
            // Only children listed here are aimed again and get a new timer in JumpTo.
            normalBullets.emplace_back(b);
        }
    }
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->AddForce(transform()->forward() * speed, engine::ForceMode::VelocityChange);
        body->SetAngularVelocity(engine::Vector3::zero());
    }
}

void BounceBullet::ReturnBullet() {
    ReturnToPool();
}

void BounceBullet::ReturnObj(ObjectPoolReturn* obj) {
    (void)obj;
    if (engine::Transform* parent = childTrans.Get()) {
        // A copy: each return takes the child out from under this shot.
        const std::vector<engine::Transform*> children = parent->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (ObjectPoolReturn* child = (*it)->GetComponent<ObjectPoolReturn>()) child->ForcedReturnPool();
    }
    normalBullets.clear();
}

void BounceBullet::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Enemy") || dmgPack.owner != DamagePack::Owner::Player) return;
    // The last bounce row counts.
    float rate = 0.0f;
    // Without a bounce row the shot is good for one hit. A row with Value1 of 2 allows three: the
    // first and two bounces.
    float hitsMax = 1.0f;
    for (const auto& row : passives) {
        if (row.PassiveBulletSkillType != ePassiveBulletSkillType::PBST_Bounce) continue;
        rate = row.Value2;
        hitsMax = row.Value1 + 1.0f;
    }
    // SetHit can lead to the end of this shot or of the enemy. The reference shows whether the
    // shot still exists, and the enemy's values are read before the hit for the same reason.
    engine::Ref<BounceBullet> self(this);
    EnemyBase* e = other->GetComponentInParent<EnemyBase>();
    const bool listed = e && std::any_of(ignoreList.begin(), ignoreList.end(),
                                         [e](const engine::Ref<EnemyBase>& r) { return r.Get() == e; });
    if (e && e->gameObject()->ActiveInHierarchy() && !listed) {
        const float minDist = e->targetDistance;
        const bool ignore = e->IsIgnoreBulletPassive();
        const engine::Vector3 hitPos = e->transform()->position();
        engine::Ref<EnemyBase> target(e);
        // A copy, so the factor below does not build up in dmgPack from hit to hit.
        DamagePack hit = CopyPack();
        // The first hit goes out unscaled. With a rate of -0.2 and three bullets, the third hit
        // has enterCnt 2 and is multiplied by 0.8 * 0.8 * 3 = 1.92.
        if (rate != 0.0f && enterCnt > 0)
            hit.MultipleDamage(static_cast<float>(std::pow(static_cast<double>(1.0f + rate), enterCnt)) *
                               bulletCount);
        e->SetHit(hit);
        if (!self) return;
        if (target && !target->IsDeath()) MakeHitEffect(hitPos, kHitLife);
        // Such an enemy ends the flight at once, whatever bounces are left.
        if (ignore) {
            ReturnBullet();
            return;
        }
        enterCnt += 1;
        ignoreList.push_back(target);
        if (hitsMax > static_cast<float>(enterCnt)) {
            // Walks backwards so that erasing does not shift entries still to be checked. An enemy
            // object that was inactive here and comes back into play can be hit again.
            for (size_t i = ignoreList.size(); i-- > 0;)
                if (!ignoreList[i] || !ignoreList[i]->gameObject()->ActiveInHierarchy())
                    ignoreList.erase(ignoreList.begin() + static_cast<std::ptrdiff_t>(i));
            IngameData* battle = IngameData::Instance();
            IngameModeBase* mode = battle->IngameController.Get();
            EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr;
            // Only a hit within the tower's range looks for a next target. If none is found, the
            // shot simply flies on along its old path.
            if (spawner && minDist < battle->GetTowerRange()) {
                const auto next = spawner->GetRangeInNaerTargets(minDist, 1, ignoreList);
                if (!next.empty() && next.front()) JumpTo(next.front().Get(), hitPos);
            }
        }
    }
    // Also reached when the enemy was listed or inactive: a shot without passives ends there too,
    // while one with bounces left passes through.
    if (passives.empty() || hitsMax <= static_cast<float>(enterCnt)) ReturnBullet();
}

// next must not be null; from is the position of the enemy just hit.
void BounceBullet::JumpTo(EnemyBase* next, engine::Vector3 from) {
    if (oPR) {
        oPR->StartEndTimer(kJumpReturnTime);
        ArmPoolCallback();
    }
    // Worked out before the shot moves and turns, so the point lies on the old heading.
    const engine::Vector3 ahead = transform()->position() + transform()->forward() * kChildAimAhead;
    for (const auto& ref : normalBullets) {
        NormalBullet* b = ref.Get();
        if (!b) continue;
        if (b->oPR) b->oPR->StartEndTimer(kChildReturnTime);
        b->transform()->LookAt(ahead);
    }
    testTarget = engine::Ref<EnemyBase>(next);
    engine::Transform* t = transform();
    // Takes x and z from the enemy but keeps the shot's own height. The step back still follows
    // the old heading, since the turn comes after it: flying along +x into an enemy at x = 10, the
    // shot restarts at x = 9.5. That enemy is already on ignoreList, so touching it again does no
    // damage.
    t->SetPosition({from.x, t->position().y, from.z});
    t->SetPosition(t->position() - t->forward() * kStepBack);
    FaceFlat(next->transform()->position());
    // Reset first and push second, the same order as at launch, so the push is not undone by the
    // reset.
    ResetBody(true);
    if (rigidBody) rigidBody->AddForce(t->forward() * speed, engine::ForceMode::VelocityChange);
}
