#pragma once
// The engine's registry and lifecycle machinery (internal to src/engine; game code uses the
// public headers). Every operation that changes what exists or what is live goes through here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine::detail {

// Components whose Update (or LateUpdate) is due, in creation order. Additions wait in a side list
// and are merged at the start of the next run; entries that stopped updating drop out lazily.
class UpdateList {
  public:
    explicit UpdateList(bool late) : late_(late) {}
    void Add(Component* c);
    void Run();
    // Drops entries whose components are about to be released.
    void Purge();
    void Clear();
    size_t Size() const { return items_.size() + pending_.size(); }

  private:
    // The creation number rides beside the pointer, so ordering the list reads no component.
    struct Entry {
        uint64_t seq;
        Component* c;
    };
    bool& Listed(Component* c) const;
    // Into creation order.
    void SortPending();
    template <bool Late>
    static void Sweep(Entry* items, size_t& i, size_t& w, size_t n);
    bool late_;
    std::vector<Entry> items_;
    std::vector<Entry> pending_;
    std::vector<Entry> scratch_;  // the sort's, kept for its capacity
};

// Scaled and real time of the current frame (not the physics step's).
double FrameScaledTime();
double FrameRealTime();
void RunSceneActivation();
void ResetClocks();
void ResetScenes();

class World {
  public:
    static constexpr int kKeptScene = -1;
    static constexpr int kTemplateScene = -2;

    // --- objects
    static GameObject* NewObject(std::string name, Transform* parent, bool attachAsRoot);
    static void AttachRoot(GameObject* go);
    static void DetachRoot(GameObject* go);
    static Component* Attach(GameObject* go, std::unique_ptr<Component> c, Component::Cloner cloner);
    static void SetActive(GameObject* go, bool active);
    static void SetParent(Transform* t, Transform* parent, bool worldPositionStays);
    static void SetEnabled(Component* c, bool enabled);
    // Recomputes the cached hierarchy flags below `go` and runs the callbacks they call for.
    static void ApplyActivation(GameObject* go);
    static void Refresh(Component* c);
    // Components are numbered as they are made; an object's transform is made with the object.
    static uint64_t CreationSeq(const Component* c) { return c->seq_; }

    static void DestroyNow(Object* o);
    static void DestroyLater(Object* o, float delay);
    static void RunDeferredDestroys();
    static void ReleaseDead();
    static GameObject* Clone(const GameObject* source, Transform* parent, bool keepWorld,
                             const Vector3* position, const Quaternion* rotation);

    // --- scenes
    static int SceneOf(const GameObject* go);
    static void SetKept(GameObject* root);
    static GameObject* TemplateHolder();
    static int templateBuildDepth;

    // --- phases
    static void RunStartPhase();
    static void RunUpdates();
    static void RunLateUpdates();
    static void SendAppEvent(const std::function<void(Component*)>& send);

    // --- routines
    static RoutineHandle StartRoutine(Component* host, Routine routine);
    static void StopRoutine(Component* host, RoutineHandle handle);
    static void StopRoutines(Component* host);
    static void ResumeRoutines();
    static void ReleaseFinishedRoutines();
    static RoutineTask* FindTask(uint64_t id);
    static RoutineHandle RestartElapsedWait(Component* host, RoutineHandle handle, float seconds);
    static void Suspend(Routine::Handle h, WaitKind kind, double until,
                        const std::function<bool()>* predicate, bool invert, uint64_t waitRoutine);

    static void Reset();

  private:
    static Transform* MakeTransform(GameObject* go);
    static void MarkUpdating(Component* c, bool on);
    static void QueueStart(Component* c);
    static void Collect(GameObject* go, std::vector<GameObject*>& out);
    // Whether the object should be active in the hierarchy, by its own switch and its parent's state.
    static bool ShouldBeActive(const GameObject* go);
    static void RecomputeActive(GameObject* go, std::vector<GameObject*>& changed);
    static std::vector<Component*> Snapshot(GameObject* go);
    static void Link(Transform* t, Transform* parent);
    static void Unlink(Transform* t);
    static void DestroyComponent(Component* c);
    static void DestroyObject(GameObject* go);

  public:
    static std::vector<std::unique_ptr<GameObject>> objects;
    static std::vector<GameObject*> roots;
    static int activeScene;
    static std::string activeSceneName;
};

}  // namespace engine::detail
