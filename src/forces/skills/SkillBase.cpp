/*
 * Arms a pooled skill object with a damage pack and turns its contacts into hits up to a limit.
 * InitSkill is the start of each use: it switches the collider on and zeroes the counter that
 * OnTriggerEnter checks. Kinds built on it hang their per-frame work on OnUpdateTic and their
 * delayed work on the coroutine helpers, and finish through ReturnToPool.
 */
#include "forces/skills/SkillBase.h"

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kHitEffectLife = 1.0f;
constexpr float kHitEffectScale = 1.2f;
}  // namespace

void SkillBase::Awake() {
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
}

void SkillBase::Update() {
    // A paused game, with time scale 0, skips the step altogether instead of calling it with a
    // frame time of 0.
    if (OnUpdateTic && engine::Time::timeScale() > 0.0f) OnUpdateTic(engine::Time::deltaTime());
}

// Points a clone at its own collider and pool handle; with the template's refs it would switch the
// template's collider and return the wrong object.
void SkillBase::RemapRefs(const engine::CloneMap& map) {
    col = map.Remap(col);
    oPR = map.Remap(oPR);
}

void SkillBase::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    (void)targetPos;
    if (col) col->SetEnabled(true);
    // Clears the time left from an earlier use. A kind that wants a cut-off has to ask for it
    // after this call, or the field is zeroed again.
    SetColliderDisableTime(0.0f);
    dmgPack = std::move(dmg);
    skillInfo.Init();
}

void SkillBase::SetColliderDisableTime(float disableT) {
    coliderDisableTime = disableT;
    if (disableT <= 0.0f) return;
    // The collider is looked up only when a cut-off is really wanted and none was assigned.
    if (!col) col = GetComponent<engine::Collider>();
    if (col) StartCoroutine(DisableColliderAfter(disableT));
}

engine::Routine SkillBase::DisableColliderAfter(float t) {
    co_await engine::WaitForSeconds(t);
    if (col) col->SetEnabled(false);
    coliderDisableTime = 0.0f;
}

void SkillBase::Start_CO_WaitTime_After_CB(float t, voidDelegate del) {
    StartCoroutine(WaitAfterCB(t, std::move(del)));
}

engine::Routine SkillBase::WaitAfterCB(float t, voidDelegate del) {
    return WaitGameTimeThenCall(t, std::move(del));
}

void SkillBase::ReturnToPool() {
    // A pool adds its return component after the copy's set-up when the template has none.
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (oPR) {
        oPR->ForcedReturnPool();
    } else {
        engine::Destroy(gameObject());
    }
}

void SkillBase::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(IngameData::GetTargetTag(dmgPack.owner))) return;
    // Init sets the limit to 50, so contact 51 leaves here: it deals no hit and does not send the
    // object back either.
    if (skillInfo.curAtkCount >= skillInfo.maxAtkCount) return;
    if (dmgPack.owner == DamagePack::Owner::Player) {
        if (EnemyBase* enemy = other->GetComponentInParent<EnemyBase>()) {
            // Counted before the active test, so an enemy already put away uses up one of the
            // contacts without taking a hit.
            skillInfo.curAtkCount += 1;
            if (enemy->gameObject()->ActiveInHierarchy()) {
                // Each hit gets a pack of its own, and dmgPack stays the source for the next
                // target.
                DamagePack copy;
                copy.CopyTo(dmgPack);
                // SetHit may destroy the enemy, so the ref is tested before the enemy is asked
                // whether it died.
                engine::Ref<EnemyBase> keep(enemy);
                enemy->SetHit(copy);
                GameManager* gm = GameManager::Existing();
                if (keep && !enemy->IsDeath() && !explosionName.empty() && gm &&
                    gm->GetObjectCount(explosionName) > 0) {
                    const engine::Vector3 ep = enemy->transform()->position();
                    // Placed at the enemy's x and z but at the skill's height, and turned to face
                    // back against the skill's forward direction.
                    if (ObjectPoolReturn* fx = gm->MakeObject(
                            explosionName, {ep.x, transform()->position().y, ep.z}, kHitEffectLife)) {
                        fx->transform()->SetLocalScale(enemy->transform()->localScale() *
                                                       (kHitEffectScale * transform()->localScale().x));
                        fx->transform()->SetForward(-transform()->forward());
                    }
                }
            }
        }
    }
    // Hits on the main character come with its hit code.
    if (skillInfo.isTriggerDestroy) ReturnToPool();
}
