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
        : index_(other.Index()), generation_(other.Generation()) {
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

    // Identity: the same slot and generation. A handle to a destroyed object equals only handles to
    // that same object (never one to a later object in its slot, and never null), so lists can find
    // and drop the entries of an object while it is being destroyed. Null handles equal each other.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return index_ == other.Index() && generation_ == other.Generation();
    }
    // These two ask what the handle reads now: a destroyed object's handle equals nullptr, and a
    // pointer to an object being destroyed matches no handle (wrap it in a Ref to compare identity).
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    // The slot (0 for a handle never set) and the generation it names.
    uint32_t Index() const { return index_; }
    uint32_t Generation() const { return generation_; }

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
