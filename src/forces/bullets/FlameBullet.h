#pragma once
// The flame weapon's flame, a child of the character's muzzle: keeps the targets inside it and hits all
// of them every 0.2 s; it ends 2 s after its last hit.
#include <cstdint>
#include <vector>

#include "forces/bullets/EffectBase.h"

class CharacterBase;
class EnemyBase;

class FlameBullet : public EffectBase {
  public:
    // A listed target with its arming serial: one re-armed since it entered (back to its pool and out
    // again, which reports no exit) is another target and is dropped, not hit.
    template <typename T>
    struct Contact {
        engine::Ref<T> target;
        uint32_t armSerial = 0;
    };

    // What the flame's length shortens the reach by (the muzzle's own offset).
    static constexpr float kReachOffset = 1.074363f;
    // Hit effects on at most this many enemies per tick.
    static constexpr int kMaxHitEffects = 30;

    // The visible flame, scaled to the reach.
    engine::Ref<engine::Transform> flameTrans;
    // The combined flame's template: twice as wide.
    bool isCombineEffect = false;
    PassiveList passives;
    std::vector<Contact<EnemyBase>> enemys;
    std::vector<Contact<CharacterBase>> characters;
    float maxTickTime = 0.2f;
    float curTickTime = 0.0f;
    float maxTime = 2.0f;
    float curTime = 0.0f;

    // Set-up: also the per-frame step.
    void Awake() override;
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    // The reach dist less kReachOffset sets the flame's length and its box.
    void SetDistance(float dist) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void UpdateTicDel(float sec);
    // One hit on every listed target, then the inactive ones leave the list.
    void DamageTick();

    void RemapRefs(const engine::CloneMap& map) override;

  private:
    engine::Routine FirstTick();
    void DamageEnemies();
    void DamageCharacters();
};
