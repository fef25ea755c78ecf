#include "framework/pooling/ObjectPoolReturn.h"

#include "framework/pooling/ObjectPoolManager.h"

void ObjectPoolReturn::InitROP(float time, ObjectReturnCallBack cb, engine::Component* cbOwner) {
    ObjectReturnCB = std::move(cb);
    ObjectReturnCB_Owner = engine::Ref<engine::Component>(cbOwner);
    ObjectReturnCB_Pool = nullptr;
    ObjectReturnCB_Pool_Owner = nullptr;
    IsReturn = false;
    Stop = false;
    StartEndTimer(time);
    SeqID = 0;
}

void ObjectPoolReturn::SetPoolCallback(ObjectReturnCallBack_Pool cb, engine::Component* owner) {
    ObjectReturnCB_Pool = std::move(cb);
    ObjectReturnCB_Pool_Owner = engine::Ref<engine::Component>(owner);
}

void ObjectPoolReturn::ClearCallbacksOf(const engine::Component* owner) {
    if (!owner) return;
    if (ObjectReturnCB_Owner.Get() == owner) {
        ObjectReturnCB = nullptr;
        ObjectReturnCB_Owner = nullptr;
    }
    if (ObjectReturnCB_Pool_Owner.Get() == owner) {
        ObjectReturnCB_Pool = nullptr;
        ObjectReturnCB_Pool_Owner = nullptr;
    }
}

void ObjectPoolReturn::ClearCallbacks() {
    ObjectReturnCB = nullptr;
    ObjectReturnCB_Owner = nullptr;
    ObjectReturnCB_Pool = nullptr;
    ObjectReturnCB_Pool_Owner = nullptr;
}

void ObjectPoolReturn::StartEndTimer(float time) {
    const bool timed = time > 0.0f && gameObject()->ActiveInHierarchy();
    // A countdown still running is restarted in place (a pooled object handed out again mid-trip).
    if (timed && CoEndTimer) {
        if (engine::RoutineHandle again = engine::RestartElapsedWait(this, CoEndTimer, time)) {
            CoEndTimer = again;
            return;
        }
    }
    ResetCo();
    if (timed) CoEndTimer = StartCoroutine(EndTimer(time));
}

engine::Routine ObjectPoolReturn::EndTimer(float time) {
    // Nothing may come before the wait: a restart leaves the body there.
    co_await engine::WaitForElapsed(time);
    // The routine is ending by itself; the return must not stop it a second time.
    CoEndTimer = engine::RoutineHandle();
    if (gameObject()->ActiveInHierarchy()) ForcedReturnPool();
}

void ObjectPoolReturn::ForcedReturnPool() {
    // Keep a handle: a return callback may destroy this object.
    engine::Ref<ObjectPoolReturn> self(this);
    engine::Transform* t = transform();
    t->SetPosition(OriginalTransform.Pos);
    t->SetRotation(engine::Quaternion::Euler(OriginalTransform.Rotation));
    t->SetLocalScale(OriginalTransform.Scale);
    ResetCo();
    IsDeathDestroy = false;
    IsReturn = true;
    // Each callback is taken out before it runs, so a callback that returns the object again (or sets
    // a new callback) cannot make it fire twice; a callback whose owner is gone is dropped unheard.
    if (ObjectReturnCB) {
        ObjectReturnCallBack cb = std::move(ObjectReturnCB);
        const bool hadOwner = ObjectReturnCB_Owner.Index() != 0;
        const bool ownerAlive = ObjectReturnCB_Owner.IsAlive();
        ObjectReturnCB = nullptr;
        ObjectReturnCB_Owner = nullptr;
        if (!hadOwner || ownerAlive) cb(SeqID);
        if (!self) return;
    }
    if (ObjectReturnCB_Pool) {
        ObjectReturnCallBack_Pool cb = std::move(ObjectReturnCB_Pool);
        const bool hadOwner = ObjectReturnCB_Pool_Owner.Index() != 0;
        const bool ownerAlive = ObjectReturnCB_Pool_Owner.IsAlive();
        ObjectReturnCB_Pool = nullptr;
        ObjectReturnCB_Pool_Owner = nullptr;
        if (!hadOwner || ownerAlive) cb(this);
        if (!self) return;
    }
    if (ObjectPoolManager::IsInitialize()) ObjectPoolManager::Existing()->ReturnObject(this);
}

void ObjectPoolReturn::ResetCo() {
    if (CoEndTimer) StopCoroutine(CoEndTimer);
    CoEndTimer = engine::RoutineHandle();
}

void ObjectPoolReturn::OnDisable() {
    // Deactivation stops the routine; the handle must not name it any more.
    CoEndTimer = engine::RoutineHandle();
}
