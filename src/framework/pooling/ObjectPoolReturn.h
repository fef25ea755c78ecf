#pragma once
// Carried by every pooled object: the placement recorded when it was made, the return callbacks of its
// maker and of its owner, and the timed return that counts game time (frozen at time scale 0, faster at
// a higher battle speed).
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"

class ObjectPoolReturn;

using ObjectReturnCallBack = std::function<void(int64_t seqId)>;
using ObjectReturnCallBack_Pool = std::function<void(ObjectPoolReturn* returned)>;

struct TransformInfo {
    engine::Vector3 Pos;                             // world position
    engine::Vector3 Rotation;                        // world rotation, Euler degrees
    engine::Vector3 Scale = engine::Vector3::one();  // local scale
};

class ObjectPoolReturn : public engine::Component {
  public:
    engine::RoutineHandle CoEndTimer;
    TransformInfo OriginalTransform;
    bool IsDeathDestroy = false;
    int64_t SeqID = 0;
    // The maker's callback and, when it was given one, the component it belongs to: a callback whose
    // owner has been destroyed is dropped instead of called.
    ObjectReturnCallBack ObjectReturnCB;
    engine::Ref<engine::Component> ObjectReturnCB_Owner;
    // The owner's callback (lists of live objects drop the object there), with its owner likewise.
    ObjectReturnCallBack_Pool ObjectReturnCB_Pool;
    engine::Ref<engine::Component> ObjectReturnCB_Pool_Owner;
    bool IsReturn = false;
    engine::Ref<engine::Transform> PanelTransform;
    bool Stop = false;

    // Arms the object for one trip out: the maker's callback, no owner callback, the timed return.
    void InitROP(float time, ObjectReturnCallBack cb, engine::Component* cbOwner = nullptr);
    // The owner's callback; the owner clears it by ClearCallbacksOf when it is destroyed first.
    void SetPoolCallback(ObjectReturnCallBack_Pool cb, engine::Component* owner = nullptr);
    // Drops every callback set by `owner`.
    void ClearCallbacksOf(const engine::Component* owner);
    void ClearCallbacks();
    // Restarts the countdown; 0 or less leaves the object out until something returns it.
    void StartEndTimer(float time);
    // Back to the recorded placement, callbacks once each, then idle in its pool.
    void ForcedReturnPool();
    void ResetCo();

    void OnDisable() override;

  private:
    engine::Routine EndTimer(float time);
};
