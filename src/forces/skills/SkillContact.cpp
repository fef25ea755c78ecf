/*
 * Keeps the record of who stands in a skill's trigger and tells whether a listed enemy is still
 * the one that entered. The list helper owns nothing: it edits the caller's vectors by reference
 * and must not outlive them. Enter adds an entry for each contact and Exit removes one, so both
 * need the same owner to work on the same list.
 */
#include "forces/skills/SkillContact.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "forces/character/CharacterBase.h"

bool SkillContact::IsGone() const {
    const EnemyBase* e = enemy.Get();
    // The null test must come first. An enemy listed with serial 4 and armed again as 5 is gone,
    // although its ref is still valid.
    return !e || e->armSerial != armSerial || !e->gameObject()->ActiveInHierarchy() || e->IsDeath();
}

void SkillContactLists::Enter(DamagePack::Owner owner, engine::Collider* other) {
    if (!other || !other->CompareTag(IngameData::GetTargetTag(owner))) return;
    if (owner == DamagePack::Owner::Player) {
        // No duplicate check: an enemy touching with two tagged colliders is listed twice.
        if (EnemyBase* e = other->GetComponentInParent<EnemyBase>())
            enemys.push_back({engine::Ref<EnemyBase>(e), e->armSerial});
    } else if (CharacterBase* c = other->GetComponentInParent<CharacterBase>()) {
        characters.emplace_back(c);
    }
}

void SkillContactLists::Exit(DamagePack::Owner owner, engine::Collider* other) {
    if (!other) return;
    if (owner == DamagePack::Owner::Player) {
        EnemyBase* e = other->GetComponentInParent<EnemyBase>();
        // A null e must match nothing, or it would pair with an entry whose enemy was destroyed.
        auto it = std::find_if(enemys.begin(), enemys.end(),
                               [e](const SkillContact& c) { return e && c.enemy.Get() == e; });
        if (it != enemys.end()) enemys.erase(it);
    } else {
        CharacterBase* c = other->GetComponentInParent<CharacterBase>();
        auto it = std::find_if(characters.begin(), characters.end(),
                               [c](const engine::Ref<CharacterBase>& r) { return c && r.Get() == c; });
        if (it != characters.end()) characters.erase(it);
    }
}

void SkillContactLists::RemoveEnemy(const engine::Ref<EnemyBase>& enemy) {
    // Takes out the first match; a second entry of a dead enemy goes at the next PruneGone.
    auto it = std::find_if(enemys.begin(), enemys.end(),
                           [&enemy](const SkillContact& c) { return c.enemy == enemy; });
    if (it != enemys.end()) enemys.erase(it);
}

void SkillContactLists::PruneGone() {
    std::erase_if(enemys, [](const SkillContact& c) { return c.IsGone(); });
}
