#pragma once
// One attack clip's shot component, named after the clip ("Attack_01"): turns an attack into the shots
// of the character's weapon type, or into an enemy's single shot, created through the object pools.
#include <cstdint>
#include <vector>

#include "battle/damage/DamagePack.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"
#include "forces/BulletAndPassive.h"
#include "forces/character/WeaponData.h"

class AnimationData : public engine::Component {
  public:
    using Bullets = std::vector<BulletAndPassive>;
    using Targets = std::vector<engine::Vector3>;

    // Time return of the player's bullets, beams, bombs and railgun starter.
    static constexpr float kBulletReturnTime = 2.0f;
    // Time return of an enemy's shot.
    static constexpr float kEnemyShotReturnTime = 1.0f;
    // Time return of the muzzle effect.
    static constexpr float kMuzzleReturnTime = 0.2f;

    // PickSkillIDX of the owned weapon pick skill; -1 while none is owned.
    int32_t weaponPickIdx = -1;
    WeaponData::EffectInfo eData;
    // The muzzle point the shots leave from.
    engine::Ref<engine::Transform> bulletStarter;

    void SetEData(const WeaponData::EffectInfo& e) { eData = e; }
    void SetBulletStarter(engine::Transform* bT) { bulletStarter = engine::Ref<engine::Transform>(bT); }

    // One attack: the muzzle effect, the first shot at once and, for the gatling with an extra-attack
    // bullet row, the extra shots every Value2 × spd seconds on the battle state. Every shot aims at
    // the first target position; nothing fires while jumping or without a target.
    void OnStartEvent(float towerRange, const DamagePack& d, float spd, bool isMon, const Bullets& bullets,
                      const Targets& targetPosArr);
    // One shot: an enemy's shot template, or the bullets of the character's weapon type with the
    // battle's size, speed and pierce bonuses.
    void OnFire(float towerRange, const DamagePack& dmg, bool isMon, engine::Vector3 targetPos,
                const Bullets& bullets);

    void RemapRefs(const engine::CloneMap& map) override;

  private:
    // The owned weapon pick skill's research bonus; 0 while none is owned.
    float Upgrade(DLL_Datatables::eEffectType type) const;
    // The starter's beams: one per extra-object and multi-shot count, at most one per beam point.
    void FireRailgun(const DamagePack& dmg, engine::Vector3 targetPos, const Bullets& bullets);

    // A railgun without its multi-shot row is logged once.
    bool loggedNoMultiShot_ = false;
};
