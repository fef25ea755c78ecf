#pragma once
// Launches the attack drones in a row across their flight and takes those still out back with it.
#include <string>
#include <vector>

#include "battle/damage/DamagePack.h"
#include "engine/core/Engine.h"
#include "forces/bullets/EffectBase.h"

class ObjectPoolReturn;
class SkillAttackDrone;

class SkillAttackDroneStarter : public engine::Component {
  public:
    // The launch point, a child of the starter.
    engine::Ref<engine::Transform> childTrans;
    engine::Ref<ObjectPoolReturn> oPR;
    float speed = 10.0f;
    std::vector<engine::Ref<SkillAttackDrone>> skillAttackDrones;
    DamagePack dmgPack;

    // Set-up: the pool handle.
    void Awake() override;
    // bulletCnt drones of eName, the i-th aimed at targetDirs[i % size], spread interval apart.
    void StartAttackDrone(const std::string& eName, DamagePack dmg,
                          const std::vector<engine::Vector3>& targetDirs, int bulletCnt, float interval,
                          float spdPer, EffectBase::PassiveList p);
    // Each listed drone's local scale × mul.
    void SetMultipleScale(float mul);
    // The starter's pool-return step: every listed drone still out returns, last first.
    void ReturnObj(ObjectPoolReturn* obj);
};
