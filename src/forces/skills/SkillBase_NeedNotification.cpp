/*
 * Repeats the plain skill object's cycle of arming, counting, hitting and returning on top of the
 * notification base. The pack's owner picks the side: a player's skill looks for an enemy on the
 * touched collider, any other for a character. Both branches count the contact, hit with a fresh
 * pack, make sure this object survived the hit, and show an effect over a target that lives on. No
 * collider is handled here, so InitSkill does not switch one on.
 */
#include "forces/skills/SkillBase_NeedNotification.h"

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kHitEffectLife = 1.0f;
constexpr float kHitEffectHeightScale = 1.5f;
}  // namespace

void SkillBase_NeedNotification::Awake() {
    // The base call registers the object with the hub; without it the event hooks of the derived
    // kinds would stay silent.
    GameNotification::Awake();
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
}

void SkillBase_NeedNotification::Update() {
    if (OnUpdateTic && engine::Time::timeScale() > 0.0f) OnUpdateTic(engine::Time::deltaTime());
}

void SkillBase_NeedNotification::InitSkill(DamagePack dmg, engine::Vector3 targetPos) {
    (void)targetPos;
    dmgPack = std::move(dmg);
    skillInfo.Init();
}

void SkillBase_NeedNotification::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(IngameData::GetTargetTag(dmgPack.owner))) return;
    // A contact over the limit also skips the return step at the end, so it neither hits nor puts
    // the object away.
    if (skillInfo.curAtkCount >= skillInfo.maxAtkCount) return;
    // A hit may end the battle and return this object with everything else.
    engine::Ref<SkillBase_NeedNotification> self(this);
    if (dmgPack.owner == DamagePack::Owner::Player) {
        if (EnemyBase* enemy = other->GetComponentInParent<EnemyBase>()) {
            // An inactive enemy still counts, and with isTriggerDestroy set it still ends the
            // object.
            skillInfo.curAtkCount += 1;
            if (enemy->gameObject()->ActiveInHierarchy()) {
                DamagePack copy;
                copy.CopyTo(dmgPack);
                engine::Ref<EnemyBase> keep(enemy);
                enemy->SetHit(copy);
                // The steps below read members such as explosionName and skillInfo, which must not
                // be touched once the object is gone.
                if (!self) return;
                if (keep && !keep->IsDeath())
                    MakeHitEffectOver(keep->transform()->position(), keep->transform()->localScale().y);
            }
        }
    } else if (CharacterBase* c = other->GetComponentInParent<CharacterBase>()) {
        skillInfo.curAtkCount += 1;
        if (c->gameObject()->ActiveInHierarchy()) {
            DamagePack copy;
            copy.CopyTo(dmgPack);
            // The hit may destroy the character too, so its life and place are read through this
            // ref.
            engine::Ref<CharacterBase> keep(c);
            c->SetHit(copy);
            if (!self) return;
            if (keep && !keep->IsDeath())
                MakeHitEffectOver(keep->transform()->position(), keep->transform()->localScale().y);
        }
    }
    if (skillInfo.isTriggerDestroy) ReturnToPool();
}

void SkillBase_NeedNotification::MakeHitEffectOver(engine::Vector3 p, float scaleY) {
    GameManager* gm = GameManager::Existing();
    if (explosionName.empty() || !gm) return;
    // The height is worked out from the target's scale and measured from world 0; p.y is not used.
    // A target of scale height 2 gets its effect at 2 × 1.5 = 3.
    gm->MakeObject(explosionName, {p.x, scaleY * kHitEffectHeightScale, p.z}, kHitEffectLife);
}

void SkillBase_NeedNotification::ReturnToPool() {
    // A pool adds its return component after the copy's set-up when the template has none.
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (oPR) {
        oPR->ForcedReturnPool();
    } else {
        engine::Destroy(gameObject());
    }
}

engine::Routine SkillBase_NeedNotification::WaitAfterCB(float t, voidDelegate del) {
    // Hands on the helper's routine; nothing waits until the caller passes it to StartCoroutine.
    return WaitGameTimeThenCall(t, std::move(del));
}
