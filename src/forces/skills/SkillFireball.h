#pragma once
// The fireball: gathers the enemies inside it during its short life and hits them all when it returns
// to its pool, with its explosion at the aimed point.
#include <vector>

#include "engine/animation/Animation.h"
#include "forces/skills/SkillBase.h"
#include "forces/skills/SkillContact.h"

class ObjectPoolReturn;

class SkillFireball : public SkillBase {
  public:
    engine::Ref<engine::Animation> ani;
    float curTime = 0.0f;
    engine::Vector3 InitPos;
    std::vector<SkillContact> enemys;

    // Aims at targetPos, plays the first clip at multipleSpd, and hits on its return.
    void InitSkill(DamagePack dmg, engine::Vector3 targetPos) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // The pool-return step: every listed enemy is hit, then the explosion at InitPos.
    void ExplosionCallBack_Pool(ObjectPoolReturn* obj);
};
