#include "forces/skills/SkillAreaDamage.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "framework/gamemanager/GameManager.h"

void SkillAreaDamage::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    SkillBase::InitSkill(std::move(dmg), targetPos);
    ResetAreaTimes();
    enemys.clear();
}

void SkillAreaDamage::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(IngameData::GetTargetTag(dmgPack.owner))) return;
    if (dmgPack.owner != DamagePack::Owner::Player) return;
    if (EnemyBase* e = other->GetComponentInParent<EnemyBase>())
        enemys.push_back({engine::Ref<EnemyBase>(e), e->armSerial});
}

void SkillAreaDamage::OnTriggerExit(engine::Collider* other) {
    if (!other || dmgPack.owner != DamagePack::Owner::Player) return;
    EnemyBase* e = other->GetComponentInParent<EnemyBase>();
    if (!e) return;
    auto it =
        std::find_if(enemys.begin(), enemys.end(), [e](const Contact& c) { return c.enemy.Get() == e; });
    if (it != enemys.end()) enemys.erase(it);
}

// Entries whose enemy went back to its pool got no exit; its serial tells them apart from a live one.
void SkillAreaDamage::UpdateTic() {
    if (dmgPack.owner != DamagePack::Owner::Player) return;  // hits on the character come with its hit code
    std::erase_if(enemys, [](const Contact& c) { return !c.enemy || c.enemy->armSerial != c.armSerial; });
    GameManager* gm = GameManager::Existing();
    // A copy: a hit may kill and return an enemy, and its return may touch this list.
    const std::vector<Contact> listed = enemys;
    for (const Contact& c : listed) {
        EnemyBase* e = c.enemy.Get();
        if (!e || e->armSerial != c.armSerial) continue;
        if (!explosionName.empty() && e->gameObject()->ActiveInHierarchy() && gm &&
            gm->GetObjectCount(explosionName) > 0) {
            const engine::Vector3 p = e->transform()->position();
            gm->MakeObject(explosionName, {p.x, kHitEffectHeight, p.z}, kHitEffectLife);
        }
        DamagePack copy;
        copy.CopyTo(dmgPack);
        e->SetHit(copy);
    }
    std::erase_if(enemys,
                  [](const Contact& c) { return !c.enemy || !c.enemy->gameObject()->ActiveInHierarchy(); });
}
