#include "forces/bullets/EffectBase.h"

#include "battle/IngameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::eDungeonGroupType;

void EffectBase::Awake() {
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (!col) col = GetComponent<engine::Collider>();
}

// The pool adds its return component to a copy made from a template without one, after that copy's
// set-up ran; it is there by the time the copy is handed out.
void EffectBase::OnEnable() {
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (col) col->SetEnabled(true);
}

void EffectBase::Update() {
    if (OnUpdateTic && engine::Time::timeScale() > 0.0f) OnUpdateTic(engine::Time::deltaTime());
}

void EffectBase::RemapRefs(const engine::CloneMap& map) {
    rigidBody = map.Remap(rigidBody);
    oPR = map.Remap(oPR);
    col = map.Remap(col);
}

void EffectBase::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    (void)targetDir;
    (void)p;
    SetDamagePack(std::move(dmg));
}

void EffectBase::SetDistance(float dist) {
    distance = dist;
}

void EffectBase::SetDamagePack(DamagePack dmg) {
    dmgPack = DamagePack();
    dmgPack.CopyTo(dmg);
}

DamagePack EffectBase::CopyPack() const {
    DamagePack copy;
    copy.CopyTo(dmgPack);
    return copy;
}

void EffectBase::Start_CO_WaitTime_After_CB(float t, voidDelegate del) {
    StartCoroutine(WaitAfterCB(t, std::move(del)));
}

engine::Routine EffectBase::WaitAfterCB(float t, voidDelegate del) {
    return WaitGameTimeThenCall(t, std::move(del));
}

void EffectBase::FaceFlat(engine::Vector3 target) {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 flat(target.x, p.y, target.z);
    // Aiming at its own spot keeps the current heading.
    if (flat == p) return;
    transform()->LookAt(flat);
}

void EffectBase::ResetBody(bool dynamic) {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    body->SetVelocity(engine::Vector3::zero());
    body->SetAngularVelocity(engine::Vector3::zero());
    body->isKinematic = !dynamic;
}

bool EffectBase::IsTargetTag(const engine::Collider* other) const {
    // Asked on every contact: the two tags are made once.
    static const std::string enemyTarget = IngameData::GetTargetTag(DamagePack::Owner::Enemy);
    static const std::string playerTarget = IngameData::GetTargetTag(DamagePack::Owner::Player);
    if (!other) return false;
    const std::string& target = dmgPack.owner == DamagePack::Owner::Enemy ? enemyTarget : playerTarget;
    // The object's own tag, compared in line; a contact without an object falls back to the general ask.
    const engine::GameObject* go = other->gameObject();
    return go ? go->tag == target : other->CompareTag(target);
}

ObjectPoolReturn* EffectBase::MakeHitEffect(engine::Vector3 at, float life) {
    GameManager* gm = GameManager::Existing();
    if (explosionName.empty() || !gm) return nullptr;
    const engine::Vector3 back = -transform()->forward();
    ObjectPoolReturn* fx = gm->MakeObject(explosionName, {at.x, transform()->position().y, at.z}, life);
    if (fx) fx->transform()->SetForward(back);
    return fx;
}

bool EffectBase::HasIdleHitEffect() const {
    // Asked on every hit; the pool manager keeps the pools it found last, so the lookup by name is cheap.
    GameManager* gm = GameManager::Existing();
    return !explosionName.empty() && gm && gm->GetObjectCount(explosionName) > 0;
}

void EffectBase::ReturnToPool() {
    if (oPR) {
        oPR->ForcedReturnPool();
    } else {
        engine::Destroy(gameObject());
    }
}

bool EffectBase::IsGoldDungeon() {
    IngameData* battle = IngameData::Existing();
    return battle && battle->ingameMode == eDungeonGroupType::DGT_Gold;
}

bool EffectBase::IsDailyDungeon() {
    IngameData* battle = IngameData::Existing();
    return battle && (battle->ingameMode == eDungeonGroupType::DGT_Gold ||
                      battle->ingameMode == eDungeonGroupType::DGT_Dia);
}

void EffectBase::ReturnByType(eBulletReturnType type) {
    switch (type) {
        case eBulletReturnType::WaitTime:
            if (col) col->SetEnabled(false);
            break;
        case eBulletReturnType::Loop:
            break;
        case eBulletReturnType::None:
        case eBulletReturnType::Immediate:
            ReturnToPool();
            break;
    }
}
