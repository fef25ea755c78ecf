#pragma once
// A damage area: keeps the enemies inside it and hits all of them on each tick. The dead explosion and
// the shock wave arm it with one hit two frames after the start.
#include <cstdint>
#include <vector>

#include "forces/skills/SkillArea.h"
#include "forces/skills/SkillBase.h"
#include "forces/skills/SkillContact.h"

class EnemyBase;

class SkillAreaDamage : public SkillArea<SkillBase> {
  public:
    // A listed enemy with its arming serial: an enemy re-armed since it entered is another enemy.
    using Contact = SkillContact;

    // One entry per entry contact (no duplicate check), one removed per exit.
    std::vector<Contact> enemys;

    void InitSkill(DamagePack dmg, engine::Vector3 targetPos) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // One hit on every listed enemy.
    void UpdateTic() override;

  protected:
    // The end returns the area whether or not it is still in the scene.
    void OnAreaTimeUp() override { ReturnToPool(); }
};
