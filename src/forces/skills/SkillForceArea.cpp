/*
 * Keeps two lists of whoever stands in the area and hits them on each tick: characters when an
 * enemy owns it, enemys otherwise. The trigger methods, the death notice and the prune edit the
 * lists through a temporary SkillContactLists over the two members. Damage sits in dmgPack, which
 * a pick skill can rebuild from the rows while the area stands.
 */
#include "forces/skills/SkillForceArea.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle_ui/PickSkillInfo.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::eEffectType;
using DLL_Datatables::eSpecialSkillType;

void SkillForceArea::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    SkillBase_NeedNotification::InitSkill(std::move(dmg), targetPos);
    ResetAreaTimes();
    enemys.clear();
    characters.clear();
    if (combineObj) combineObj->SetActive(false);
    // The rows are cleared here, so SetData has to follow InitSkill; until it does,
    // OnUpdatePickSkill returns at once.
    specialData = nullptr;
    attrData = nullptr;
}

void SkillForceArea::SetData(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                             RowRef<DLL_Datatables::cSkill_Special> special) {
    attrData = std::move(attr);
    specialData = std::move(special);
}

void SkillForceArea::SetStartScale(float s) {
    startScale = {s, s, s};
    transform()->SetLocalScale(startScale);
}

void SkillForceArea::SetMultipleScale(float mul) {
    // Scales from startScale, not from the present scale, so calls do not compound: a start of 2
    // with mul 1.5 gives 3, and a later mul 2 gives 4.
    transform()->SetLocalScale(startScale * mul);
}

void SkillForceArea::SetCombineSkill() {
    if (combineObj) combineObj->SetActive(true);
}

void SkillForceArea::OnTriggerEnter(engine::Collider* other) {
    SkillContactLists{enemys, characters}.Enter(dmgPack.owner, other);
}

void SkillForceArea::OnTriggerExit(engine::Collider* other) {
    SkillContactLists{enemys, characters}.Exit(dmgPack.owner, other);
}

void SkillForceArea::OnUpdateEnemyDeath(engine::Ref<EnemyBase> enemy) {
    SkillContactLists{enemys, characters}.RemoveEnemy(enemy);
}

void SkillForceArea::OnUpdatePickSkill(PickSkillInfo& pickSkill) {
    if (!gameObject()->ActiveInHierarchy() || !specialData || !pickSkill.data) return;
    const PickSkillData& d = *pickSkill.data;
    IngameData* battle = IngameData::Existing();
    if (d.special) {
        // Taking the row this area already runs on leaves it standing; a different index is needed
        // to replace it.
        if (d.special->SpecialSkillType == eSpecialSkillType::SST_ForceArea &&
            d.special->SpecialSkillIDX != specialData->SpecialSkillIDX) {
            if (battle) battle->equipSkills.cooltimer.Stop(specialData->SpecialSkillIDX);
            ReturnToPool();
        }
        // A pick with a special row ends here, so the passive values below are read only for picks
        // without one.
        return;
    }
    if (!battle) return;
    const int32_t pick = d.pickAttr ? d.pickAttr->PickSkillIDX : 0;
    // The pick's own value only decides whether to rescale; the factor comes from the battle's
    // values. With 0.2 and 0.1 there it is 1.2 × 1.1 = 1.32.
    if (d.GetPassiveValue(eEffectType::ET_BulletScale) > 0.0f) {
        SetMultipleScale((1.0f + battle->GetPassiveValue(eEffectType::ET_BulletScale)) *
                         (1.0f + battle->GetUpgradePassiveValue(pick, eEffectType::ET_BulletScale_D)));
    }
    if (d.GetPassiveValue(eEffectType::ET_AttackRate) > 0.0f) {
        // Built anew from inGameStatus instead of raising dmgPack, so a rate already in the old
        // pack is not applied twice.
        DamagePack rebuilt(DamagePack::Owner::Player, battle->inGameStatus, engine::Vector3::zero());
        rebuilt.AddPassiveDamageRate(battle->GetPassiveValue(eEffectType::ET_AttackRate),
                                     battle->GetPassiveValue(eEffectType::ET_AttackRate_2), 0.0f);
        rebuilt.MultipleDamage(specialData->Value1);
        const int32_t skillIdx = attrData ? attrData->SkillIDX : 0;
        // Knock-back comes first: Value3 is used only when the row has no positive KnockBackPower.
        // Value3 is tested against zero, so a negative one counts too.
        if (specialData->KnockBackPower > 0.0f) {
            rebuilt.SetPassiveSkill(skillIdx, eEffectType::ET_Knockback,
                                    specialData->KnockBackPower +
                                        battle->GetUpgradePassiveValue(pick, eEffectType::ET_Knockback_D));
        } else if (specialData->Value3 != 0.0f) {
            rebuilt.SetPassiveSkill(
                skillIdx, eEffectType::ET_MoveSpdRate_D,
                specialData->Value3 + battle->GetUpgradePassiveValue(pick, eEffectType::ET_MoveSpdRate_D));
        }
        dmgPack = std::move(rebuilt);
    }
}

void SkillForceArea::PruneEnemies() {
    SkillContactLists{enemys, characters}.PruneGone();
}

void SkillForceArea::UpdateTic() {
    IngameData* battle = IngameData::Existing();
    if (battle && battle->ingameState == InGameState::End) return;
    // A hit can end this area, so the loops test this handle before they touch a member again.
    engine::Ref<SkillForceArea> self(this);
    GameManager* gm = GameManager::Existing();
    if (dmgPack.owner == DamagePack::Owner::Enemy) {
        const std::vector<engine::Ref<CharacterBase>> listed = characters;
        for (const engine::Ref<CharacterBase>& c : listed) {
            if (!self || !gameObject()->ActiveInHierarchy()) return;
            if (!c) continue;
            const engine::Vector3 p = c->transform()->position();
            if (!explosionName.empty() && gm && c->gameObject()->ActiveInHierarchy())
                gm->MakeObject(explosionName, {p.x, kHitEffectHeight, p.z}, kHitEffectLife);
            DamagePack copy;
            copy.CopyTo(dmgPack);
            c->SetHit(copy);
        }
        // OnUpdateEnemyDeath covers enemies only, so destroyed and inactive characters are dropped
        // here, after the hits.
        std::erase_if(characters, [](const engine::Ref<CharacterBase>& c) {
            return !c || !c->gameObject()->ActiveInHierarchy();
        });
        return;
    }
    PruneEnemies();
    // A copy: a hit may kill an enemy, whose death hook edits the list.
    const std::vector<SkillContact> listed = enemys;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (!self || !gameObject()->ActiveInHierarchy()) return;
        const SkillContact& c = listed[i];
        // The list was pruned just above, but an earlier hit in this same tick may have finished
        // this enemy too.
        if (c.IsGone()) continue;
        EnemyBase* e = c.enemy.Get();
        // The cap counts list positions, not effects shown: entries 0 to 29 may show one, and
        // entry 30 is hit without one.
        if (static_cast<int>(i) < kMaxHitEffects && !explosionName.empty() && gm &&
            gm->GetObjectCount(explosionName) > 0) {
            const engine::Vector3 p = e->transform()->position();
            gm->MakeObject(explosionName, {p.x, kHitEffectHeight, p.z}, kHitEffectLife);
        }
        DamagePack copy;
        copy.CopyTo(dmgPack);
        e->SetHit(copy);
    }
}
