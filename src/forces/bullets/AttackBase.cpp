#include "forces/bullets/AttackBase.h"

#include "engine/core/Time.h"
#include "engine/values/DeviceClock.h"
#include "framework/pooling/ObjectPoolReturn.h"

void AttackBase::OnActivate() {
    // A pool adds its return component after the copy's set-up when the template has none.
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    recvTime = engine::DeviceClock::Now();
}

void AttackBase::Update() {
    if (OnUpdateTic && engine::Time::timeScale() > 0.0f) OnUpdateTic(engine::Time::deltaTime());
}

void AttackBase::RemapRefs(const engine::CloneMap& map) {
    oPR = map.Remap(oPR);
}
