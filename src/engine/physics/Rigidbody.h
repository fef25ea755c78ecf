#pragma once
// A moving body of mass 1 by default, integrated at each physics step. Its position is the
// transform's: writing the transform teleports it. There are no contacts that block; triggers on its
// object (or children) report overlaps as it moves. Bodies sleep only when told to (without contacts
// nothing comes to rest by itself) and wake when told, pushed, or given a velocity.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/values/Enum.h"
#include "engine/values/Math.h"

namespace engine {

// Force and Acceleration act over the next step; Impulse and VelocityChange at once.
#define ForceMode_LIST(X) X(Force, 0) X(Impulse, 1) X(VelocityChange, 2) X(Acceleration, 5)
STARHOLD_ENUM(ForceMode, ForceMode_LIST)

class Rigidbody final : public Component {
  public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass = 1.0f;
    // Fractions of velocity lost per second (0: none).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by code: no integration, and forces and velocity changes do nothing.
    bool isKinematic = false;

    Vector3 velocity() const { return velocity_; }
    // A non-zero velocity wakes a dynamic body. Kept while kinematic (not moving it), so zeroing a
    // parked body before making it dynamic again takes effect.
    void SetVelocity(Vector3 v);
    // Radians per second about a world axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 w);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    // Stops the body where it is, with no velocity, until woken.
    void Sleep();
    void WakeUp() { sleeping_ = false; }

    // One semi-implicit Euler step of `dt` seconds: velocity from gravity and pending forces first,
    // then drag, then the new velocity moves and turns the transform.
    void Integrate(float dt, Vector3 gravity);

  private:
    friend class PhysicsWorld;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingAcceleration_;
    uint64_t serial_ = 0;
    uint32_t slot_ = 0;
    bool sleeping_ = false;
};

}  // namespace engine
