#pragma once
// A chaining shot: a row of parked straight bullets carried under childTrans that, with a bounce row,
// jumps from each enemy it hits to the nearest one in range further out, its damage growing per jump.
// It moves only once StartBounce has made its row.
#include <cstdint>
#include <string>
#include <vector>

#include "forces/bullets/EffectBase.h"

class EnemyBase;
class NormalBullet;

class BounceBullet : public EffectBase {
  public:
    // The carried bullets' return time, re-armed at each jump.
    static constexpr float kChildReturnTime = 5.0f;
    // The shot's own return time after a jump.
    static constexpr float kJumpReturnTime = 2.0f;

    float speed = 10.0f;
    PassiveList passives;
    int32_t enterCnt = 0;
    // Enemies already hit by this shot.
    std::vector<engine::Ref<EnemyBase>> ignoreList;
    engine::Vector3 firstTargetPos;
    float bulletCount = 0.0f;
    std::vector<engine::Ref<NormalBullet>> normalBullets;
    engine::Ref<engine::Transform> childTrans;
    // The enemy the last jump aims at.
    engine::Ref<EnemyBase> testTarget;

    // Set-up: also finds the rigid body.
    void Awake() override;
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override;
    // Makes bulletCnt parked bullets of template eName in a centred row interval apart, then sets off.
    void StartBounce(const std::string& eName, int32_t bulletCnt, float interval);
    // To its pool (destroyed without a pool handle).
    void ReturnBullet();
    // Run as it goes back to its pool: the carried bullets go back to theirs, last first.
    void ReturnObj(ObjectPoolReturn* obj);
    void OnTriggerEnter(engine::Collider* other) override;

    void RemapRefs(const engine::CloneMap& map) override;

  private:
    // Sets off towards the next enemy from the one just hit.
    void JumpTo(EnemyBase* next, engine::Vector3 from);
    void ArmPoolCallback();
};
