/*
 * Launches a row of drones centred on the launch point and sets each one free to fly by itself.
 * The launched drones are kept in a list of refs, through which they are later rescaled or sent
 * back when the starter returns to its pool. Each start empties that list first, so
 * SetMultipleScale has an effect only after StartAttackDrone.
 */
#include "forces/skills/SkillAttackDroneStarter.h"

#include "engine/core/GameObject.h"
#include "forces/skills/SkillAttackDrone.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kDroneLife = 5.0f;
}  // namespace

void SkillAttackDroneStarter::Awake() {
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
}

void SkillAttackDroneStarter::StartAttackDrone(const std::string& eName, DamagePack dmg,
                                               const std::vector<engine::Vector3>& targetDirs, int bulletCnt,
                                               float interval, float spdPer, EffectBase::PassiveList p) {
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    // Registered ahead of the early exits, so the return step is in place even when no drone gets
    // launched.
    if (oPR) oPR->SetPoolCallback([this](ObjectPoolReturn* obj) { ReturnObj(obj); }, this);
    dmgPack = std::move(dmg);
    skillAttackDrones.clear();
    if (targetDirs.empty()) return;
    const engine::Vector3 self = transform()->position();
    const engine::Vector3 first(targetDirs[0].x, self.y, targetDirs[0].z);
    // A target straight above or below flattens to the starter's own position, which gives no
    // direction to look in; the old rotation then stays.
    if (first != self) transform()->LookAt(first);

    GameManager* gm = GameManager::Existing();
    engine::Transform* launch = childTrans ? childTrans.Get() : transform();
    if (!gm) return;
    // Half the row's width, which centres it: 3 drones at interval 2 give half = 2 and offsets −2,
    // 0 and 2, and a single drone gets 0.
    const float half = static_cast<float>(bulletCnt - 1) * interval * 0.5f;
    for (int i = 0; i < bulletCnt; ++i) {
        const engine::Vector3& t = targetDirs[static_cast<size_t>(i) % targetDirs.size()];
        ObjectPoolReturn* made =
            gm->MakeObject(eName, launch, engine::Space::Self, kDroneLife, nullptr, true, LoadType::Effect);
        if (!made) continue;
        engine::Transform* dt = made->transform();
        const engine::Vector3 here = dt->position();
        const engine::Vector3 aim(t.x, self.y, t.z);
        if (aim != here) dt->LookAt(aim);
        const float e = static_cast<float>(i) * interval - half;
        // The shift comes after the aiming, so drones that share a target fly side by side instead
        // of converging on it.
        dt->SetPosition(dt->position() - dt->right() * e);
        // Detached with its world placement kept; as a child it would be dragged along by the
        // starter.
        dt->SetParent(nullptr, true);
        SkillAttackDrone* drone = made->GetComponent<SkillAttackDrone>();
        if (!drone) continue;
        drone->multipleSpd = spdPer;
        // Must be set before InitBullet, which pushes the drone off at this speed.
        drone->speed = speed;
        // The aim is a point one unit ahead of the shifted drone, not the target itself, which
        // would bend the row back together.
        drone->InitBullet(dmgPack, dt->position() + dt->forward(), p);
        skillAttackDrones.emplace_back(drone);
    }
}

void SkillAttackDroneStarter::SetMultipleScale(float mul) {
    for (const engine::Ref<SkillAttackDrone>& d : skillAttackDrones)
        if (d) d->transform()->SetLocalScale(d->transform()->localScale() * mul);
}

void SkillAttackDroneStarter::ReturnObj(ObjectPoolReturn* obj) {
    (void)obj;
    // Moved out first, so the loop runs over a list that nothing reached through a return can
    // change.
    const std::vector<engine::Ref<SkillAttackDrone>> out = std::move(skillAttackDrones);
    skillAttackDrones.clear();
    for (size_t i = out.size(); i-- > 0;) {
        SkillAttackDrone* d = out[i].Get();
        if (!d) continue;
        ObjectPoolReturn* r = d->GetComponent<ObjectPoolReturn>();
        // A drone whose own life has already ended is back in its pool and must not be returned
        // twice.
        if (r && !r->IsReturn) r->ForcedReturnPool();
    }
}
