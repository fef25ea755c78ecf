#pragma once
// An enemy listed by a skill object, with the arming serial it had when listed: the same pooled enemy
// re-armed since is another enemy and leaves the list.
#include <cstdint>
#include <vector>

#include "battle/damage/DamagePack.h"
#include "engine/core/Ref.h"

class CharacterBase;
class EnemyBase;
namespace engine {
class Collider;
}

struct SkillContact {
    engine::Ref<EnemyBase> enemy;
    uint32_t armSerial = 0;

    // The enemy was destroyed, re-armed, put away or has died since it was listed.
    bool IsGone() const;
};

// Who stands in an area skill's trigger: enemies for a player's skill, characters for an enemy's.
struct SkillContactLists {
    std::vector<SkillContact>& enemys;
    std::vector<engine::Ref<CharacterBase>>& characters;

    // A trigger enter or exit of a collider of the skill's target side.
    void Enter(DamagePack::Owner owner, engine::Collider* other);
    void Exit(DamagePack::Owner owner, engine::Collider* other);
    void RemoveEnemy(const engine::Ref<EnemyBase>& enemy);
    // Walls replaced and enemies put away at a wave's end raise no death and no exit.
    void PruneGone();
};
