#pragma once
// A wall a boss raises in front of itself: it follows the living boss 1.5 units ahead and never walks
// or attacks.
#include "battle/enemies/EnemyBase.h"

class EnemyWall : public EnemyBase {
  public:
    // The boss that made it; set by the spawner.
    engine::Ref<EnemyBase> parentEnemy;

    void UpdateTic(float sec) override;
    void InitWall(EnemyBase* e) { parentEnemy = engine::Ref<EnemyBase>(e); }
};
