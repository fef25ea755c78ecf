#pragma once
// The base of every behaviour on a game object. The engine calls the lifecycle methods in a fixed
// order (see Frame.h): Awake then OnEnable inside the creating call (or at first activation), Start
// in the start phase of the first frame the component is enabled on an active object, Update each
// frame in creation order, LateUpdate after the routines, OnDisable on deactivation, OnDestroy last.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/values/Math.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
class UpdateList;
}

class Component : public Object {
  public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the component as having none, so the frame stops calling it (an
    // override therefore never calls Component::Update itself).
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // Instantiate copies a component with its copy constructor (one without starts from defaults,
    // with a warning). Ref fields copied then already point into the copy; override this for any
    // other reference into the copied subtree (handler targets, cached pointers).
    virtual void RemapRefs(const CloneMap& map) { (void)map; }

    GameObject* gameObject() const { return gameObject_; }
    // Both inline (defined in GameObject.h): read on every step of nearly every behaviour.
    inline Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Disabling stops Update and LateUpdate (and runs OnDisable); routines keep running.
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the body now up to its first wait; nothing at all when the host object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

  protected:
    Component();
    Component(const Component& other);

  private:
    friend class detail::World;
    friend class detail::UpdateList;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    uint64_t seq_ = 0;
    // The unfinished routines this component hosts, so stopping them need not walk every routine.
    std::vector<detail::RoutineTask*> routines_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool updating_ = false;
    bool inUpdateList_ = false;
    bool inLateList_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool destroying_ = false;
};

// Placement in the hierarchy: ordered children and a local position, rotation and scale relative
// to the parent. World values are computed through the parent chain. (Declared here so that the
// object headers can be included in any order.)
enum class Space : int32_t { World = 0, Self = 1 };

class Transform final : public Component {
  public:
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world placement is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Clamped into the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by names joined with "/" (inactive ones included), or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    // Makes every child a root, keeping its world placement.
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, q.normalized()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, s); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { Assign(localRotation_, Quaternion::Euler(deg)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    // The product of the scales up the chain (rotation skew ignored).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right(), direction)); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up(), direction)); }

    // Turns +z toward the target with +y as close to worldUp as possible.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDeg, Space space = Space::Self);
    void Rotate(Vector3 axis, float angleDeg, Space space = Space::Self);

  private:
    friend class detail::World;
    friend class GameObject;

    // World values are cached as the walk up the chain computed them. Every change of a local value
    // or of the parent takes a new stamp from one counter; a cached value is good while no transform
    // on its chain has a stamp later than the one it was computed at.
    static inline uint64_t clock_ = 0;
    void Touch() { stamp_ = ++clock_; }
    bool FreshSince(uint64_t at) const;
    // Writes only a value that differs in some bit, so rewriting the same value keeps the caches.
    template <typename T>
    void Assign(T& field, const T& value) {
        if (SameBits(field, value)) return;
        field = value;
        Touch();
    }
    const RotationMatrix& LocalMatrix() const;
    const RotationMatrix& InverseLocalMatrix() const;
    Vector3 WalkPoint(Vector3 local) const;

    // What the walks up the chain read first, together.
    Transform* parent_ = nullptr;
    uint64_t stamp_ = ++clock_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable uint64_t matrixAt_ = 0;
    mutable RotationMatrix matrix_;
    std::vector<Transform*> children_;
    mutable uint64_t positionAt_ = 0;
    mutable uint64_t rotationAt_ = 0;
    mutable uint64_t inverseAt_ = 0;
    mutable Vector3 position_;
    mutable Quaternion rotation_;
    mutable RotationMatrix inverse_;
    // The last turn LookAt made: its direction and up, whether there was a parent and its rotation,
    // and the local rotation that came out of them.
    struct LookCache {
        Vector3 direction, up;
        Quaternion parentRotation, local;
        bool parented = false;
        bool valid = false;
    } look_;
};

}  // namespace engine

#include "engine/core/GameObject.h"
