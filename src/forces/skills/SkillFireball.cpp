/*
 * Lists enemies as they touch the ball and holds back the damage until the pool return. InitSkill
 * aims and installs the return callback, the trigger methods keep enemys current for player-owned
 * casts, and ExplosionCallBack_Pool spends the list. Each entry pairs an enemy with the armSerial
 * it had on entry, so a re-armed enemy can be told from the one touched.
 */
#include "forces/skills/SkillFireball.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kExplosionHeight = 0.5f;
constexpr float kExplosionLife = 1.0f;
}  // namespace

void SkillFireball::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    InitPos = targetPos;
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (oPR) oPR->SetPoolCallback([this](ObjectPoolReturn* obj) { ExplosionCallBack_Pool(obj); }, this);
    curTime = 0.0f;
    // Contacts left from an earlier use must not be hit by this cast.
    enemys.clear();
    SkillBase::InitSkill(std::move(dmg), targetPos);
    if (engine::Animation* a = ani.Get(); a && a->GetClipCount() > 0) {
        engine::AnimationState* first = a->StateAt(0);
        first->speed = multipleSpd;
        a->Play(first->name());
    }
}

void SkillFireball::OnTriggerEnter(engine::Collider* other) {
    if (dmgPack.owner != DamagePack::Owner::Player) return;
    if (!other || !other->CompareTag(IngameData::GetTargetTag(dmgPack.owner))) return;
    if (EnemyBase* e = other->GetComponentInParent<EnemyBase>())
        enemys.push_back({engine::Ref<EnemyBase>(e), e->armSerial});
}

void SkillFireball::OnTriggerExit(engine::Collider* other) {
    if (!other || dmgPack.owner != DamagePack::Owner::Player) return;
    EnemyBase* e = other->GetComponentInParent<EnemyBase>();
    if (!e) return;
    auto it =
        std::find_if(enemys.begin(), enemys.end(), [e](const SkillContact& c) { return c.enemy.Get() == e; });
    if (it != enemys.end()) enemys.erase(it);
}

// An enemy that went back to its pool inside the fireball sent no exit; its serial tells.
void SkillFireball::ExplosionCallBack_Pool(ObjectPoolReturn* obj) {
    (void)obj;
    // Taking the list out of the member first means a trigger exit raised by a hit cannot erase
    // from the list being walked.
    const std::vector<SkillContact> listed = std::move(enemys);
    enemys.clear();
    for (const SkillContact& c : listed) {
        EnemyBase* e = c.enemy.Get();
        // Listed with serial 4 and since re-armed as 5, the enemy is skipped.
        if (!e || e->armSerial != c.armSerial) continue;
        DamagePack copy;
        copy.CopyTo(dmgPack);
        e->SetHit(copy);
    }
    GameManager* gm = GameManager::Existing();
    if (!explosionName.empty() && gm)
        gm->MakeObject(explosionName, {InitPos.x, kExplosionHeight, InitPos.z}, kExplosionLife);
}
