#pragma once
// A skill object that also listens to the event hub (the black hole, the force area). It stays
// registered while pooled, so its hooks check that it is out where that matters.
#include <functional>
#include <string>

#include "battle/damage/DamagePack.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "forces/skills/SkillBase.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/helpers/voidDelegate.h"

class ObjectPoolReturn;

class SkillBase_NeedNotification : public GameNotification, public engine::ITriggerListener {
  public:
    using UpdateTic = std::function<void(float sec)>;
    // The same hit counter as the plain kind's.
    using SkillInfo = SkillBase::SkillInfo;

    UpdateTic OnUpdateTic;
    DamagePack dmgPack;
    engine::Ref<ObjectPoolReturn> oPR;
    // Hit-effect template; empty for none.
    std::string explosionName;
    SkillInfo skillInfo;

    // Set-up when created: registers with the hub and finds the pool handle.
    void Awake() override;
    // Runs OnUpdateTic with the scaled frame time while the time scale is above 0.
    void Update() override;
    // Arms an object just taken from its pool; targetPos is for the kinds.
    virtual void InitSkill(DamagePack dmg, engine::Vector3 targetPos);
    // The contact rule of the plain kind, with the hit effect over the target and not turned.
    void OnTriggerEnter(engine::Collider* other) override;

  protected:
    // Back to the pool, or destroyed without a pool handle.
    void ReturnToPool();
    // The hit effect over a target hit at p whose local scale height is scaleY.
    void MakeHitEffectOver(engine::Vector3 p, float scaleY);
    engine::Routine WaitAfterCB(float t, voidDelegate del);
};
