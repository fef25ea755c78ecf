#pragma once
// The melee enemy: the base enemy's behaviour unchanged.
#include "battle/enemies/EnemyBase.h"

class Enemy_Melee : public EnemyBase {
  public:
    void SetTarget(engine::Vector3 tPos) override { EnemyBase::SetTarget(tPos); }
    void UpdateTic(float sec) override { EnemyBase::UpdateTic(sec); }
};
