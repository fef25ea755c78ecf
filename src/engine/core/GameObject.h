#pragma once
// A node of the scene: name, tag, layer, active flag, a Transform and components. The engine's
// registry owns every game object; code holds Ref<GameObject> across frames.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// Named layers: "Default" 0, "UI" 5, "Tutorial_UI" 8.
class LayerMask {
  public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Tutorial_UI = 8;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
};

namespace detail {
// Instantiate met a component without a copy constructor: its copy starts from defaults.
void WarnNotCopyable(const Component& source);
// Part of a registered template (under the template holder).
bool IsTemplate(const GameObject* go);

// The component as a T, or null: the dynamic_cast's answer. For a given dynamic type the T part always
// lies at the same distance from the Component part, so each target type remembers it for the few
// dynamic types it last met; lookups by type then cost a compare per component, not a cast chain.
template <typename T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    struct Seen {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool is;
    };
    static thread_local Seen seen[16];
    const std::type_info* type = &typeid(*c);
    Seen& s = seen[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15u];
    if (s.type != type) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset =
            t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
        s = Seen{type, offset, t != nullptr};
        return t;
    }
    return s.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
}
}  // namespace detail

class GameObject final : public Object {
  public:
    // A new active object with a Transform; parentless ones join the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = LayerMask::Default;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // This object and every descendant, inactive ones included.
    void SetLayerRecursively(int layer);
    // The scene this object's root belongs to ("DontDestroyOnLoad" for kept roots).
    std::string SceneName() const;

    // Awake and OnEnable run inside the call when the object is active in the hierarchy.
    template <typename T>
    requires std::derived_from<T, Component> T* AddComponent();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Self first, then descendants depth first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int index) const { return components_[static_cast<size_t>(index)].get(); }
    // Moves whenever a component joins or leaves the list, so callers may cache what they derive from it.
    uint64_t ComponentEdits() const { return componentEdits_; }

    // The first active object with this name (a path "a/b" looks below root "a"), or null.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

  private:
    friend class detail::World;
    friend class Transform;
    explicit GameObject(std::string n);
    Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);

    template <typename T>
    static std::unique_ptr<Component> CloneAs(const Component& source) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(source)));
        } else {
            detail::WarnNotCopyable(source);
            return std::unique_ptr<Component>(new T());
        }
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentEdits_ = 0;
    int sceneId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool isHolder_ = false;
};

namespace detail {
// Every live game object in creation order (destroyed ones may linger until the frame ends).
const std::vector<std::unique_ptr<GameObject>>& AllObjects();
}  // namespace detail

inline Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !IsDestroyed();
}

template <typename T>
requires std::derived_from<T, Component> T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T()), &GameObject::CloneAs<T>));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = detail::ComponentAs<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// Copies the component's object and returns the matching component of the copy.
template <typename T>
requires std::derived_from<T, Component> T* Instantiate(const T* source, Transform* parent = nullptr) {
    if (!source || !source->gameObject()) return nullptr;
    const GameObject* go = source->gameObject();
    int index = -1;
    for (int i = 0; i < go->ComponentCount(); ++i)
        if (go->ComponentAt(i) == source) index = i;
    GameObject* copy = Instantiate(go, parent);
    if (!copy || index < 0 || index >= copy->ComponentCount()) return nullptr;
    return dynamic_cast<T*>(copy->ComponentAt(index));
}

// The first component of this type on an active object, in creation order.
template <typename T>
T* FindFirstObjectByType() {
    for (const auto& go : detail::AllObjects()) {
        if (go->IsDestroyed() || !go->ActiveInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Every component of this type in creation order of their objects; inactive ones on request
// (templates never).
template <typename T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& go : detail::AllObjects()) {
        if (go->IsDestroyed()) continue;
        if (includeInactive ? detail::IsTemplate(go.get()) : !go->ActiveInHierarchy()) continue;
        for (T* found : go->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

// Copies the component's object to a world placement.
template <typename T>
requires std::derived_from<T, Component> T* Instantiate(const T* source, Vector3 position,
                                                        Quaternion rotation, Transform* parent = nullptr) {
    T* copy = Instantiate(source, parent);
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

}  // namespace engine
