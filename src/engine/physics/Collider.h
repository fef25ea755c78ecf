#pragma once
// Trigger volumes: a box or a sphere placed by the object's transform (position, rotation and lossy
// scale), with centre, size and radius that may change at any time. Overlaps are reported through
// ITriggerListener (see Physics.h) at each physics step.
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/values/Math.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {

class Rigidbody;
class ITriggerListener;

class Collider : public Component {
  public:
    ~Collider() override;

    // A pair is reported when at least one side is a trigger; solid contacts are not simulated.
    bool isTrigger = false;

    // The shape in world space at the transform's current placement.
    virtual physics::Shape WorldShape() const = 0;
    // World-space bounds at the current placement.
    physics::Aabb WorldBounds() const { return WorldShape().Bounds(); }
    // The body moving this collider: one on its own object or on an ancestor.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // GetComponent<T>() of this collider's own object, kept until that object's component list
    // changes: whatever a contact hits asks it of the collider it touched, at every hit.
    template <typename T>
    requires std::derived_from<T, Component> T* OwnComponent();

  protected:
    explicit Collider(bool sphere);
    Collider(const Collider& other);

  private:
    friend class PhysicsWorld;
    struct Listener {
        Component* component;
        ITriggerListener* listener;
    };
    struct ListenerCache;
    // The object's trigger listeners, found again whenever its component list has changed.
    const std::vector<Listener>& Listeners();

    uint64_t serial_ = 0;         // creation order: decides the order of trigger reports
    uint32_t slot_ = 0;           // index in the physics world's table
    uint32_t generation_ = 0;     // moves at each enable and disable, so a re-armed pair enters again
    bool freshPlacement_ = true;  // the next step starts its sweep where the collider is
    bool freshQueued_ = false;    // waiting in the world's list for that placement
    bool switchedOn_ = false;     // between OnEnable and OnDisable
    bool sphere_ = false;         // a SphereCollider (placed without a virtual call)
    // Kept apart, so the fields each step reads share fewer cache lines.
    std::unique_ptr<ListenerCache> listenerCache_;
    // OwnComponent's last answer: for which type (its tag's address) and component list; a copy starts
    // without one.
    const void* ownKind_ = nullptr;
    uint64_t ownEdits_ = 0;
    void* own_ = nullptr;
};

template <typename T>
requires std::derived_from<T, Component> T* Collider::OwnComponent() {
    static constexpr char kKind = 0;
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    if (ownKind_ != &kKind || ownEdits_ != go->ComponentEdits()) {
        own_ = go->GetComponent<T>();
        ownKind_ = &kKind;
        ownEdits_ = go->ComponentEdits();
    }
    return static_cast<T*>(own_);
}

class BoxCollider final : public Collider {
  public:
    BoxCollider() : Collider(false) {}

    Vector3 center;
    Vector3 size = Vector3::one();

    physics::Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
  public:
    SphereCollider() : Collider(true) {}

    Vector3 center;
    float radius = 0.5f;

    physics::Shape WorldShape() const override;
};

}  // namespace engine
