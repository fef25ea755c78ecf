#pragma once
// The base of everything the engine's registry owns (game objects and components), and the
// operations on objects: destroy, instantiate, keep across scene loads.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/values/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
class World;
}

class Object {
  public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Stable for the object's life; a destroyed object's id may be given to a later one.
    uint32_t InstanceId() const { return slot_; }
    // True from the moment Destroy takes effect or DestroyImmediate runs.
    bool IsDestroyed() const { return destroyed_; }

  protected:
    Object();
    // A copy is a new object with its own identity.
    Object(const Object&);

  private:
    friend class detail::World;
    friend uint32_t detail::SlotOf(const Object*);
    friend uint32_t detail::GenerationOf(const Object*);
    void ClaimSlot();
    void ReleaseSlot();

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

// While Instantiate copies a subtree: maps each source object to its copy. Components whose
// references are not Ref fields (those remap by themselves) use it in RemapRefs.
class CloneMap {
  public:
    // The copy of `source`, or null when `source` lies outside the copied subtree.
    Object* Find(const Object* source) const;

    template <typename T>
    T* Remap(T* source) const {
        Object* copy = Find(source);
        return copy ? static_cast<T*>(copy) : source;
    }
    template <typename T>
    Ref<T> Remap(const Ref<T>& source) const {
        uint32_t index = source.Index();
        uint32_t generation = source.Generation();
        if (!RemapSlot(index, generation)) return source;
        return Ref<T>(static_cast<T*>(detail::g_slots[index].ptr));
    }

    // Internal: records a source slot and the slot its copy takes.
    void Add(uint32_t sourceSlot, uint32_t sourceGeneration, uint32_t copySlot, uint32_t copyGeneration);
    bool RemapSlot(uint32_t& index, uint32_t& generation) const;

  private:
    struct Entry {
        uint32_t sourceGeneration;
        uint32_t copySlot;
        uint32_t copyGeneration;
    };
    std::unordered_map<uint32_t, Entry> entries_;
};

// Destroys a game object (with its subtree) or a component at the end of this frame, or after
// `delay` seconds of game time. It still exists and is counted until then.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once: OnDisable and OnDestroy run inside the call, handles read null on return, and
// the memory stays until the end of the frame.
void DestroyImmediate(Object* object);
// Keeps the root of `object` across scene loads.
void DontDestroyOnLoad(Object* object);

// Deep-copies a template or a live object. With a parent the copy keeps the source's local
// placement under it; without, the source's world placement. The copy is named name + "(Clone)",
// references inside the copied subtree point into the copy, references outside stay, and the
// copy wakes like any new object.
GameObject* Instantiate(const GameObject* source, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
