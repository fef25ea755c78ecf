#pragma once
// One railgun beam: a box along its aim as long as its reach, hitting each target it touches; a killed
// target is listed and never hit twice, a survivor is hit again if it leaves and re-enters. It goes back
// to its pool 1 s after its arming, never through a hit.
#include <vector>

#include "engine/values/Enum.h"
#include "forces/bullets/EffectBase.h"

class CharacterBase;
class EnemyBase;

// The axis of the visible beam that takes the reach.
#define RailUseScale_LIST(E) E(X, 0) E(Y, 1) E(Z, 2)
STARHOLD_ENUM(RailUseScale, RailUseScale_LIST)

class RailGunBullet : public EffectBase {
  public:
    // The beam's life after its arming.
    static constexpr float kLifeTime = 1.0f;

    // The visible beam.
    engine::Ref<engine::Transform> laserTrans;
    RailUseScale useScale = RailUseScale::Z;
    PassiveList passives;
    std::vector<engine::Ref<EnemyBase>> enemys;
    std::vector<engine::Ref<CharacterBase>> characters;

    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    // To its pool (destroyed without a pool handle).
    void ReturnBullet();
    void OnTriggerEnter(engine::Collider* other) override;

    void RemapRefs(const engine::CloneMap& map) override;

  private:
    void HitEnemy(EnemyBase* e);
    void HitCharacter(CharacterBase* c);
};
