#pragma once
// The physics layer: rigid bodies and trigger colliders, stepped once per 0.02 s of scaled time from
// the frame's Physics phase (none at time scale 0, several per frame above 1).
//
// One step, in order:
//   1. every awake, non-kinematic body on an active object is integrated (creation order);
//   2. every enabled collider on an active object is placed, swept from where it stood at the previous
//      step to where it stands now (a collider just enabled or activated starts where it is);
//   3. pairs of such colliders, at least one a trigger, are in contact when they touch where the step
//      ends, or when one has passed through the other during the step (then it enters now and leaves
//      at the next step, so a fast bullet cannot slip between two steps); the contacts are compared
//      with those of the previous step and the changes reported.
// The candidates come from a grid broad phase, so a step costs in proportion to the colliders and their
// near neighbours, not to every pair.
// Reports go in pair order (by the creation of the earlier-made collider, then of the other), each to
// the earlier-made side first: OnTriggerEnter/OnTriggerExit reach every component on that collider's
// object that implements ITriggerListener. A pair is forgotten without an exit when either collider
// is disabled, deactivated or destroyed; if both are live again and touch, it enters again. A report
// is skipped (and its pair forgotten) when a handler earlier in the step has disabled either side.
// Pairs whose objects both lack a trigger listener are not tracked at all, since their reports would
// reach no one; a pair that gains a listener while touching enters at the next step.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/values/Math.h"

namespace engine {

// Components that want trigger reports derive from this as well as from Component.
class ITriggerListener {
  public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

class Physics {
  public:
    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // Registers the step with the frame's Physics phase; colliders and bodies do it when made.
    static void Install();
    // One physics step of Time::fixedDeltaTime (what the Physics phase calls).
    static void Step();
    // Steps run since start-up.
    static int64_t StepCount();
    // Pairs currently touching that a listener hears (for tests and the view).
    static int TouchingPairCount();
};

}  // namespace engine
