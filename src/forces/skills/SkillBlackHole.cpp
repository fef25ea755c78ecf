/*
 * Tracks who is inside the area, hits the listed enemies on each tick and, on deactivation, shows
 * an explosion and deals a last blast. Trigger contacts fill the lists, while exits, deaths and
 * pruning empty them, since an enemy can vanish without an exit. The ending lives in OnDisable, so
 * it needs the rows from SetData and the place and size stored by InitSkill to be set before the
 * object is switched off. SetMultipleScale in turn builds on SetStartScale.
 */
#include "forces/skills/SkillBlackHole.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::eEffectType;

namespace {
constexpr float kLoopShowDelay = 0.4f;
constexpr float kExplosionLife = 1.0f;
}  // namespace

void SkillBlackHole::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    SkillBase_NeedNotification::InitSkill(std::move(dmg), targetPos);
    // Kept for the end: the explosion appears at this point, wherever the object stands by then.
    target = targetPos;
    ResetAreaTimes();
    // A reused object may still hold old entries: OnDisable can leave before its own clear, and it
    // does not empty characters.
    enemys.clear();
    characters.clear();
    if (combineObj) combineObj->SetActive(false);
    if (loopObj) {
        loopObj->SetActive(false);
        StartCoroutine(ShowLoopAfter(kLoopShowDelay));
    }
    // The explosion gets the size the object has at this moment; a scale set later does not reach
    // it.
    scale = transform()->localScale();
}

engine::Routine SkillBlackHole::ShowLoopAfter(float t) {
    return WaitAfterCB(t, [this] {
        if (loopObj) loopObj->SetActive(true);
    });
}

void SkillBlackHole::SetData(RowRef<DLL_Datatables::cPickSkill_Attribute> attr,
                             RowRef<DLL_Datatables::cSkill_Special> special) {
    pickAttr = std::move(attr);
    specialData = std::move(special);
}

void SkillBlackHole::SetStartScale(float s) {
    startScale = {s, s, s};
}

void SkillBlackHole::SetMultipleScale(float mul) {
    // Worked out from the start scale, not the present one, so repeated calls do not pile up:
    // start 2 and mul 1.5 give 3 each time.
    transform()->SetLocalScale(startScale * mul);
}

void SkillBlackHole::SetCombineSkill() {
    if (combineObj) combineObj->SetActive(true);
}

void SkillBlackHole::Start_CO_WaitTime_After_CB(float t, voidDelegate del) {
    StartCoroutine(WaitAfterCB(t, std::move(del)));
}

void SkillBlackHole::OnTriggerEnter(engine::Collider* other) {
    // The temporary holds references to both vectors, so its changes land in this object's own
    // lists.
    SkillContactLists{enemys, characters}.Enter(dmgPack.owner, other);
}

void SkillBlackHole::OnTriggerExit(engine::Collider* other) {
    SkillContactLists{enemys, characters}.Exit(dmgPack.owner, other);
}

void SkillBlackHole::OnUpdateEnemyDeath(engine::Ref<EnemyBase> enemy) {
    SkillContactLists{enemys, characters}.RemoveEnemy(enemy);
}

void SkillBlackHole::PruneEnemies() {
    SkillContactLists{enemys, characters}.PruneGone();
}

void SkillBlackHole::UpdateTic() {
    IngameData* battle = IngameData::Existing();
    if (battle && battle->ingameState == InGameState::End) return;
    if (dmgPack.owner == DamagePack::Owner::Enemy) {
        // An enemy's black hole deals no hit on a tick; it just drops characters that were
        // destroyed or put away.
        std::erase_if(characters, [](const engine::Ref<CharacterBase>& c) {
            return !c || !c->gameObject()->ActiveInHierarchy();
        });
        return;
    }
    PruneEnemies();
    engine::Ref<SkillBlackHole> self(this);
    // A copy: a hit may kill an enemy, whose death hook edits the list.
    const std::vector<SkillContact> listed = enemys;
    for (const SkillContact& c : listed) {
        // Tested before each hit, because the one before may have ended the battle and destroyed
        // or returned this object.
        if (!self || !gameObject()->ActiveInHierarchy()) return;
        // Pruning just before the loop does not replace this test: an earlier hit in the same pass
        // may have killed an enemy further down the copy.
        if (c.IsGone()) continue;
        DamagePack copy;
        copy.CopyTo(dmgPack);
        c.enemy->SetHit(copy);
    }
}

void SkillBlackHole::OnDisable() {
    if (loopObj) loopObj->SetActive(false);
    // Stops a swirl still waiting to be shown, which would otherwise switch itself on after the
    // object was put away.
    StopAllCoroutines();
    // FinalBlast reads specialData without a test of its own and relies on this exit.
    if (!specialData) return;
    GameManager* gm = GameManager::Existing();
    if (!explosionName.empty() && gm && gm->GetObjectCount(explosionName) > 0) {
        if (ObjectPoolReturn* fx = gm->MakeObject(explosionName, target, kExplosionLife))
            fx->transform()->SetLocalScale(scale);
    }
    // Enemies that went without an exit or a death event must not count as listed when the blast
    // is decided.
    PruneEnemies();
    if (!enemys.empty()) FinalBlast();
    enemys.clear();
}

void SkillBlackHole::FinalBlast() {
    IngameData* battle = IngameData::Existing();
    if (!battle) return;
    // A new pack from the battle's present status, not the one the ticks use. The owner can be
    // fixed to Player, because enemys is filled only under a player's pack.
    DamagePack blast(DamagePack::Owner::Player, battle->inGameStatus, engine::Vector3::zero());
    blast.AddPassiveDamageRate(battle->GetPassiveValue(eEffectType::ET_AttackRate),
                               battle->GetPassiveValue(eEffectType::ET_AttackRate_2), 0.0f);
    // The factors multiply one another: Value5 = 2 with research values 0.5 and 0.1 gives 2 × 1.5
    // × 1.1 = 3.3. A Value5 of 0 or less is left out, so it does not wipe out the damage.
    if (specialData->Value5 > 0.0f) blast.MultipleDamage(specialData->Value5);
    if (pickAttr) {
        const int32_t pick = pickAttr->PickSkillIDX;
        blast.MultipleDamage(1.0f + battle->GetUpgradePassiveValue(pick, eEffectType::ET_ExplosionPower_D));
        blast.MultipleDamage(1.0f + battle->GetUpgradePassiveValue(pick, eEffectType::ET_SkillDamageRate_D));
    }
    // Copied for the same reason as on a tick: a death during the blast takes its entry out of
    // enemys.
    const std::vector<SkillContact> listed = enemys;
    for (const SkillContact& c : listed) {
        if (c.IsGone()) continue;
        DamagePack copy;
        copy.CopyTo(blast);
        c.enemy->SetHit(copy);
    }
}
