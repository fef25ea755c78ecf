#pragma once
// Weak handles to engine objects. A Ref<T> names its object by slot and generation, so it reads null
// from the moment the object is destroyed even while the memory is still held until the frame ends.
// Hold Refs across frames and waits; raw pointers only within a call.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;
class CloneMap;

namespace detail {

struct ObjectSlot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never used, so a default Ref is null.
inline std::vector<ObjectSlot> g_slots(1);
// Set while Instantiate copies components: every Ref copied then is remapped into the copy.
inline const CloneMap* g_cloneMap = nullptr;

void RemapDuringClone(uint32_t& index, uint32_t& generation);
uint32_t SlotOf(const Object* object);
uint32_t GenerationOf(const Object* object);

}  // namespace detail

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            index_ = detail::SlotOf(object);
            generation_ = detail::GenerationOf(object);
        }
    }
    template <typename U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other)
        : index_(other.index()), generation_(other.generation()) {
        if (detail::g_cloneMap) [[unlikely]]
            detail::RemapDuringClone(index_, generation_);
    }
    Ref(const Ref& other) : index_(other.index_), generation_(other.generation_) {
        if (detail::g_cloneMap) [[unlikely]]
            detail::RemapDuringClone(index_, generation_);
    }
    Ref& operator=(const Ref& other) {
        index_ = other.index_;
        generation_ = other.generation_;
        if (detail::g_cloneMap) [[unlikely]]
            detail::RemapDuringClone(index_, generation_);
        return *this;
    }
    Ref& operator=(T* object) { return *this = Ref(object); }
    Ref& operator=(std::nullptr_t) {
        index_ = 0;
        generation_ = 0;
        return *this;
    }

    // The object, or null once it is destroyed (or never set).
    T* Get() const {
        const detail::ObjectSlot& s = detail::g_slots[index_];
        return (s.generation == generation_ && s.ptr) ? static_cast<T*>(s.ptr) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    // Same target; two handles to destroyed objects compare by identity, and both equal null.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        T* a = Get();
        U* b = other.Get();
        if (!a || !b) return !a && !b;
        return static_cast<const Object*>(a) == static_cast<const Object*>(b);
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

    // A handle of a derived type when the object is one, else null.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

  private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
