#include "battle/enemies/EnemyWall.h"

#include "engine/core/GameObject.h"

namespace {
// Distance ahead of the boss.
constexpr float kWallDistance = 1.5f;
}  // namespace

void EnemyWall::UpdateTic(float sec) {
    if (!gameObject()->ActiveInHierarchy() || curHP <= 0) return;
    timer.UpdateTic(sec);
    UpdateColor();
    // Once the boss has died the wall stays where it is.
    if (EnemyBase* boss = parentEnemy.Get(); boss && !boss->IsDeath())
        transform()->SetPosition(boss->transform()->position() +
                                 boss->transform()->forward() * kWallDistance);
}
