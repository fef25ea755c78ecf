#pragma once
// A damage area: keeps the enemies inside it and hits all of them on each tick. The dead explosion and
// the shock wave arm it with one hit two frames after the start.
#include <cstdint>
#include <vector>

#include "forces/skills/SkillBase.h"
#include "forces/skills/SkillContact.h"

class EnemyBase;

class SkillAreaDamage : public SkillBase {
  public:
    // A listed enemy with its arming serial: an enemy re-armed since it entered is another enemy.
    using Contact = SkillContact;

    float maxTickTime = 0.2f;
    float curTickTime = 0.0f;
    float maxTime = 2.0f;
    float curTime = 0.0f;
    // One entry per entry contact (no duplicate check), one removed per exit.
    std::vector<Contact> enemys;

    void Awake() override;
    void InitSkill(DamagePack dmg, engine::Vector3 targetPos) override;
    // tick seconds between hits, maxT seconds of life; the first hit lands two frames after.
    void SetTime(float maxT, float tick);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void UpdateTicDel(float sec);
    // One hit on every listed enemy.
    void UpdateTic();

  private:
    engine::Routine FirstHit();
};
