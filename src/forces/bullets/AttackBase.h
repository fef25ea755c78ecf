#pragma once
// A plain projectile without damage: moves by its tick while the time scale is above 0 and notes when
// it was last sent out.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/values/DateTime.h"

class ObjectPoolReturn;

class AttackBase : public engine::Component {
  public:
    using UpdateTic = std::function<void(float sec)>;

    // Made where the projectile ends; may be unset.
    engine::Ref<engine::GameObject> explosionPrefab;
    // The device clock's time at the last activation.
    engine::DateTime recvTime;
    UpdateTic OnUpdateTic;
    engine::Ref<ObjectPoolReturn> oPR;

    // The step run at each activation: notes the time.
    virtual void OnActivate();
    void OnEnable() override { OnActivate(); }
    void Update() override;

    void RemapRefs(const engine::CloneMap& map) override;
};
