#pragma once
// A skill object on the battlefield: a pooled template carrying one hit record. The plain kind hits
// what it touches (the enemies' lightning, the earthquake); kinds with a per-frame step set OnUpdateTic.
#include <functional>
#include <string>

#include "battle/damage/DamagePack.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/helpers/voidDelegate.h"

class ObjectPoolReturn;

class SkillBase : public engine::Component, public engine::ITriggerListener {
  public:
    using UpdateTic = std::function<void(float sec)>;

    // Hit counter.
    struct SkillInfo {
        // A template value: the object returns to its pool after a counted contact.
        bool isTriggerDestroy = false;
        int maxAtkCount = 1;
        float atkCheckTime = 0.0f;
        int curAtkCount = 0;
        void Init() {
            maxAtkCount = 50;
            curAtkCount = 0;
        }
    };

    UpdateTic OnUpdateTic;
    DamagePack dmgPack;
    float multipleSpd = 1.0f;
    float coliderDisableTime = 0.0f;
    engine::Ref<engine::Collider> col;
    engine::Ref<ObjectPoolReturn> oPR;
    // Hit-effect template; empty for none.
    std::string explosionName;
    SkillInfo skillInfo;

    // Set-up when created: the pool handle.
    void Awake() override;
    // Runs OnUpdateTic with the scaled frame time while the time scale is above 0.
    void Update() override;
    // Arms an object just taken from its pool; targetPos is for the kinds.
    virtual void InitSkill(DamagePack dmg, engine::Vector3 targetPos);
    // After t seconds of scaled time the collider goes off (nothing for t ≤ 0).
    void SetColliderDisableTime(float disableT);
    void SetMultipleSpeed(float spd) { multipleSpd = spd; }
    // del after t seconds of scaled time (at once for t ≤ 0).
    void Start_CO_WaitTime_After_CB(float t, voidDelegate del);
    void OnTriggerEnter(engine::Collider* other) override;

    void RemapRefs(const engine::CloneMap& map) override;

  protected:
    void ReturnToPool();
    engine::Routine WaitAfterCB(float t, voidDelegate del);
    engine::Routine DisableColliderAfter(float t);
};
