/*
 * Moves rigid bodies and reports trigger contacts in fixed steps. Colliders and bodies register
 * with one shared world when constructed and leave it when destroyed. Each step moves the bodies,
 * rebuilds the collider shapes and their motions, collects the touching pairs and compares them
 * with the pairs kept from the step before. The differences become enter and exit calls to the
 * listeners on both objects. Contacts never push bodies apart; they are only reported.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

using physics::Aabb;
using physics::Shape;
using physics::Vec3;

namespace {

Vec3 ToVec(Vector3 v) { return {v.x, v.y, v.z}; }

// Accepts null because the slot of a removed collider holds null.
bool Live(const Collider* c) {
    if (!c || c->IsDestroyed() || !c->enabled()) return false;
    const GameObject* go = c->gameObject();
    return go && !go->IsDestroyed() && go->ActiveInHierarchy();
}

}  // namespace

// Keeps colliders in reusable slots, with the per-slot arrays running parallel to colliders_, so a
// collider's slot must not change while it is registered. Serials are never reused, which lets
// them identify a collider and order pairs where a slot number could not.
class PhysicsWorld {
public:
    static PhysicsWorld& Get() {
        static PhysicsWorld world;
        return world;
    }

    void Add(Collider* c) {
        c->serial_ = ++nextSerial_;
        if (!freeSlots_.empty()) {
            c->slot_ = freeSlots_.back();
            freeSlots_.pop_back();
            colliders_[c->slot_] = c;
            // Drops the former owner's position, so it cannot serve as the start of the new
            // collider's sweep.
            last_[c->slot_] = Placement{};
        } else {
            c->slot_ = static_cast<uint32_t>(colliders_.size());
            colliders_.push_back(c);
            last_.emplace_back();
        }
    }
    void Remove(Collider* c) {
        if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
            // The entry is emptied rather than erased, since erasing would shift the slots that
            // other colliders and the stored pairs refer to.
            colliders_[c->slot_] = nullptr;
            freeSlots_.push_back(c->slot_);
        }
    }
    void Add(Rigidbody* b) {
        b->serial_ = ++nextSerial_;
        b->slot_ = static_cast<uint32_t>(bodies_.size());
        bodies_.push_back(b);
    }
    void Remove(Rigidbody* b) {
        if (b->slot_ < bodies_.size() && bodies_[b->slot_] == b) {
            // Leaves a hole, so no other body's slot shifts here; Integrate closes the holes and
            // renumbers the slots before its next walk.
            bodies_[b->slot_] = nullptr;
            bodiesHaveGaps_ = true;
        }
    }

    void Step();
    static void Deliver(Collider* self, Collider* other, bool enter);
    // Engine::Reset has released every object: no pair outlives it.
    void Forget() {
        // Pairs are dropped without exit calls. The step count and the serial counter run on, so
        // serials stay unique across a reset.
        previous_.clear();
        current_.clear();
        touching = 0;
        gravity = Vector3(0.0f, -9.81f, 0.0f);
    }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    int64_t steps = 0;
    int touching = 0;

private:
    // One contact with the older collider first, so the same two colliders give the same key
    // whichever way round they are found. The generations record which enabling of each side the
    // contact belongs to.
    struct Pair {
        uint64_t serialA, serialB;  // serialA < serialB
        uint32_t slotA, slotB;
        uint32_t genA, genB;
        bool Before(const Pair& o) const { return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB; }
        bool SameKey(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
    };
    struct Placement {
        Vec3 centre;
        bool known = false;
    };
    struct Event {
        bool enter;
        size_t index;  // into current_ for enters, previous_ for exits
    };

    void Integrate();
    void Detect();
    void Report();
    bool WasTouching(const Pair& p) const {
        // The binary search relies on previous_ being in the order Detect sorts by. A side
        // switched off and on since then has a new generation, so its old contact does not match.
        auto it = std::lower_bound(previous_.begin(), previous_.end(), p,
                                   [](const Pair& l, const Pair& r) { return l.Before(r); });
        return it != previous_.end() && it->SameKey(p) && it->genA == p.genA && it->genB == p.genB;
    }
    bool StillArmed(const Pair& p) const {
        const Collider* a = colliders_[p.slotA];
        const Collider* b = colliders_[p.slotB];
        // The slot may have passed to another collider since the pair was stored, so a non-null
        // pointer is not enough: the serial must match too, and the generation shows that the side
        // was not switched off in between.
        return a && b && a->serial_ == p.serialA && b->serial_ == p.serialB && a->generation_ == p.genA &&
               b->generation_ == p.genB && Live(a) && Live(b);
    }

    uint64_t nextSerial_ = 0;
    std::vector<Collider*> colliders_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Placement> last_;  // by slot: where each collider stood at the previous step
    std::vector<Rigidbody*> bodies_;
    bool bodiesHaveGaps_ = false;

    // Per step, by slot.
    std::vector<Shape> shapes_;
    std::vector<Vec3> motions_;
    std::vector<Aabb> bounds_;
    std::vector<uint8_t> live_;
    std::vector<uint8_t> trigger_;
    std::vector<uint64_t> serials_;
    std::vector<uint32_t> gens_;
    physics::BroadPhase broad_;

    std::vector<Pair> previous_, current_;
    std::vector<uint8_t> dropped_;
    std::vector<Event> events_;
};

void PhysicsWorld::Step() {
    ++steps;
    // A collider just made, enabled or activated sweeps this step from where it stands before the
    // bodies move, so its first step's motion is tested too.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (!c || !c->freshPlacement_ || !Live(c)) continue;
        last_[i] = Placement{c->WorldShape().centre, true};
        c->freshPlacement_ = false;
    }
    // The order matters: detection must see the bodies where the step leaves them, and reporting
    // needs the finished pair list.
    Integrate();
    Detect();
    Report();
}

void PhysicsWorld::Integrate() {
    if (bodiesHaveGaps_) {
        bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->slot_ = static_cast<uint32_t>(i);
        bodiesHaveGaps_ = false;
    }
    const float dt = Time::fixedDeltaTime();
    const size_t count = bodies_.size();
    for (size_t i = 0; i < count; ++i) {
        Rigidbody* b = bodies_[i];
        if (!b || b->IsDestroyed() || b->isKinematic || b->sleeping_) continue;
        const GameObject* go = b->gameObject();
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) continue;
        b->Integrate(dt, gravity);
    }
}

// Fills the per-slot arrays from the live colliders, lets the broad phase propose pairs, and keeps
// those that touch at the end of the step or met on the way.
void PhysicsWorld::Detect() {
    const size_t n = colliders_.size();
    shapes_.resize(n);
    motions_.resize(n);
    bounds_.resize(n);
    live_.assign(n, 0);
    trigger_.assign(n, 0);
    serials_.resize(n);
    gens_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Collider* c = colliders_[i];
        if (!Live(c)) {
            // Forgetting the position of a collider that is off stops it from sweeping, on its
            // return, across the distance it was moved meanwhile.
            last_[i].known = false;
            continue;
        }
        live_[i] = 1;
        trigger_[i] = c->isTrigger ? 1 : 0;
        shapes_[i] = c->sphere_ ? static_cast<const SphereCollider*>(c)->WorldShape() : c->WorldShape();
        serials_[i] = c->serial_;
        gens_[i] = c->generation_;
        Placement& p = last_[i];
        // A centre at x = 1 last step and x = 4 now gives a motion of 3 along x, and the sweep
        // covers the path between them. Without a known position the motion is zero and only the
        // present pose counts.
        motions_[i] = p.known ? shapes_[i].centre - p.centre : Vec3{};
        p.centre = shapes_[i].centre;
        p.known = true;
        bounds_[i] = physics::SweptBounds(shapes_[i], motions_[i]);
    }
    broad_.Update(bounds_, live_, trigger_);

    current_.clear();
    broad_.ForEachOverlap([&](uint32_t i, uint32_t j) {
        // The swap comes before the pair is built, so slots, serials and generations all follow
        // the same order.
        if (serials_[i] > serials_[j]) std::swap(i, j);
        const Pair pair{serials_[i], serials_[j], i, j, gens_[i], gens_[j]};
        if (!physics::Touching(shapes_[i], shapes_[j])) {
            // Apart where the step ends: a pass through the other within the step is a new contact (it
            // leaves at the next step); a pair that was touching has simply come apart.
            const bool moved = Dot(motions_[i], motions_[i]) > 0 || Dot(motions_[j], motions_[j]) > 0;
            // If neither shape moved, the sweep could find nothing that the touch test missed, so
            // it is skipped.
            if (!moved || !physics::SweptOverlap(shapes_[i], motions_[i], shapes_[j], motions_[j])) return;
            if (WasTouching(pair)) return;
        }
        current_.push_back(pair);
    });
    // Both the merge in Report and the search in WasTouching at the next step depend on this
    // order.
    std::sort(current_.begin(), current_.end(), [](const Pair& l, const Pair& r) { return l.Before(r); });
}

void PhysicsWorld::Report() {
    // Merge the two sorted pair lists: new pairs enter, vanished ones exit while both sides are
    // still the same armed colliders, and a pair re-armed in between counts as new.
    events_.clear();
    size_t a = 0, b = 0;
    // With previous pairs P, Q and current pairs Q, R in sorted order, P is queued as an exit if
    // still armed, Q advances both cursors without an event, and R is queued as an enter.
    while (a < previous_.size() || b < current_.size()) {
        if (b == current_.size() || (a < previous_.size() && previous_[a].Before(current_[b]))) {
            if (StillArmed(previous_[a])) events_.push_back({false, a});
            ++a;
        } else if (a == previous_.size() || current_[b].Before(previous_[a])) {
            events_.push_back({true, b});
            ++b;
        } else {
            const Pair& was = previous_[a];
            const Pair& now = current_[b];
            // Same colliders but a different generation: one side was switched off and on between
            // the steps, so listeners get a new enter with no exit for the old contact.
            if (was.genA != now.genA || was.genB != now.genB) events_.push_back({true, b});
            ++a;
            ++b;
        }
    }

    dropped_.assign(current_.size(), 0);
    for (const Event& e : events_) {
        const Pair p = e.enter ? current_[e.index] : previous_[e.index];
        Collider* first = colliders_[p.slotA];
        Collider* second = colliders_[p.slotB];
        // An earlier handler of this step may have switched either side off (or destroyed it).
        auto armed = [&] {
            // The slots are compared before Live reads the pointers, because destroying a collider
            // empties its slot and the saved pointer may then dangle. A side that was already null
            // fails in Live.
            return colliders_[p.slotA] == first && colliders_[p.slotB] == second && Live(first) && Live(second);
        };
        bool delivered = armed();
        if (delivered) Deliver(first, second, e.enter);
        // The second side is told only if the first side's handlers left both colliders armed.
        if (delivered && armed())
            Deliver(second, first, e.enter);
        else
            delivered = false;
        // An enter that did not reach both sides is not remembered, so the pair counts as new if
        // it is still found at the next step.
        if (e.enter && !delivered) dropped_[e.index] = 1;
    }

    // Copying in order keeps previous_ sorted without another sort.
    previous_.clear();
    for (size_t i = 0; i < current_.size(); ++i)
        if (!dropped_[i]) previous_.push_back(current_[i]);
    touching = static_cast<int>(previous_.size());
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, bool enter) {
    const std::vector<Collider::Listener>& listeners = self->Listeners();
    // Nothing rebuilds the list while it is walked: only delivery reads it.
    for (size_t i = 0; i < listeners.size(); ++i) {
        const Collider::Listener& l = listeners[i];
        // A listener called earlier in this walk may have destroyed this component while the list
        // still names it.
        if (l.component->IsDestroyed()) continue;
        if (enter)
            l.listener->OnTriggerEnter(other);
        else
            l.listener->OnTriggerExit(other);
    }
}

// Collider

Collider::Collider(bool sphere) : sphere_(sphere) {
    // The first collider or body constructed hooks the world into the frame loop; for later ones
    // this returns at once.
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

// The copy registers as a collider of its own, with a new slot and serial. The generation and the
// listener cache are not taken over.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), sphere_(other.sphere_) {
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

Collider::~Collider() { PhysicsWorld::Get().Remove(this); }

void Collider::OnEnable() {
    // Enabling and disabling both raise the generation, so a collider switched off and on between
    // two steps goes from, say, 1 to 3 and no longer matches its stored pairs.
    ++generation_;
    freshPlacement_ = true;
}

void Collider::OnDisable() { ++generation_; }

// Caches the listeners among the object's components to avoid a dynamic_cast per component on each
// delivery. The cache holds while the object has the same components in the same order; adding,
// removing or replacing one rebuilds it.
const std::vector<Collider::Listener>& Collider::Listeners() {
    const GameObject* go = gameObject();
    const int count = go->ComponentCount();
    bool same = static_cast<int>(seen_.size()) == count;
    for (int i = 0; same && i < count; ++i) same = seen_[static_cast<size_t>(i)].Get() == go->ComponentAt(i);
    if (same) return listeners_;
    seen_.clear();
    listeners_.clear();
    for (int i = 0; i < count; ++i) {
        Component* c = go->ComponentAt(i);
        seen_.emplace_back(c);
        if (auto* l = dynamic_cast<ITriggerListener*>(c)) listeners_.push_back(Listener{c, l});
    }
    return listeners_;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

namespace {

Vector3 AbsScale(const Transform* t) {
    const Vector3 s = t->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

Shape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const float r = std::fabs(radius);
    const bool atOrigin = center.x == 0.0f && center.y == 0.0f && center.z == 0.0f;
    if (!t->parent()) {
        // A root: its local placement is its world placement (the common case for battle objects).
        const Vector3 s = t->localScale();
        // A sphere cannot stretch, so the largest axis scale applies to the whole radius: radius
        // 0.5 at scale (1, -3, 2) becomes 1.5.
        const float k = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        Vector3 p = t->localPosition();
        // The offset is scaled first and then rotated, as a full transform would do; a zero offset
        // skips that work.
        if (!atOrigin) p += t->localRotation() * Vector3::Scale(s, center);
        return Shape::Sphere(ToVec(p), r * k);
    }
    const Vector3 s = AbsScale(t);
    const Vector3 centre = atOrigin ? t->position() : t->TransformPoint(center);
    return Shape::Sphere(ToVec(centre), r * std::max(s.x, std::max(s.y, s.z)));
}

Shape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    const Quaternion r = t->rotation();
    const Vector3 s = AbsScale(t);
    const Vec3 axes[3] = {ToVec(r * Vector3::right()), ToVec(r * Vector3::up()), ToVec(r * Vector3::forward())};
    // The axes carry rotation only, so scale has to go into the half extents: a size of 2 at scale
    // 3 gives 3.
    const Vec3 half{std::fabs(size.x) * s.x * 0.5f, std::fabs(size.y) * s.y * 0.5f, std::fabs(size.z) * s.z * 0.5f};
    return Shape::Box(ToVec(t->TransformPoint(center)), axes, half);
}

// Rigidbody

Rigidbody::Rigidbody() {
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

// Velocities and sleep state carry over to the copy, but acceleration still pending on the source
// does not.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      sleeping_(other.sleeping_) {
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

Rigidbody::~Rigidbody() { PhysicsWorld::Get().Remove(this); }

void Rigidbody::SetVelocity(Vector3 v) {
    if (isKinematic) return;
    velocity_ = v;
    // A zero velocity does not wake a sleeping body, so stopping one that is already asleep leaves
    // it asleep.
    if (v.sqrMagnitude() > 0.0f) sleeping_ = false;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (isKinematic) return;
    angularVelocity_ = w;
    if (w.sqrMagnitude() > 0.0f) sleeping_ = false;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic || force.sqrMagnitude() == 0.0f) return;
    // A mass of zero or below counts as 1, which avoids dividing by zero.
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        // The first two modes gather until the next Integrate, which multiplies them by the time
        // step; the last two change the velocity at once. A force of 10 on mass 2 adds 0.1 to the
        // speed over a 0.02 s step as Force, but 5 immediately as Impulse.
        case ForceMode::Force: pendingAcceleration_ += force / m; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / m; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
    sleeping_ = false;
}

// The world skips a sleeping body altogether, gravity included, until a non-zero force or velocity
// wakes it. Pending acceleration is cleared as well, or it would take effect on waking.
void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
    pendingAcceleration_ = Vector3::zero();
}

// Velocity is updated first and the position then moves by the new velocity. Without drag, a body
// falling from rest at -9.81 with a 0.02 s step reaches -0.1962 and drops 0.003924 in that step.
void Rigidbody::Integrate(float dt, Vector3 g) {
    Vector3 accel = pendingAcceleration_;
    if (useGravity) accel += g;
    // A force acts for one step only; a lasting push has to be applied again before each step.
    pendingAcceleration_ = Vector3::zero();
    velocity_ += accel * dt;
    // Without the lower bound, strong drag would reverse the motion: drag 100 at 0.02 s gives a
    // factor of -1, which is held at 0.
    if (drag > 0.0f) velocity_ *= std::max(0.0f, 1.0f - drag * dt);
    if (angularDrag > 0.0f) angularVelocity_ *= std::max(0.0f, 1.0f - angularDrag * dt);

    Transform* t = transform();
    if (velocity_.sqrMagnitude() > 0.0f) t->SetPosition(t->position() + velocity_ * dt);
    const float w = angularVelocity_.magnitude();
    if (w > 0.0f) {
        // The vector's length is the turning speed in radians per second and its direction is the
        // axis; w is above zero here, so the division is defined. Multiplying the turn on the left
        // applies it about world axes.
        const Quaternion turn = Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, angularVelocity_ / w);
        t->SetRotation(turn * t->rotation());
    }
}

// Physics

namespace {
bool g_installed = false;
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Get().gravity = g; }

void Physics::Install() {
    if (g_installed) return;
    // Never cleared again, because the phase handler and the reset hook both outlive
    // Engine::Reset; registering them twice would run two steps per phase.
    g_installed = true;
    Frame::AddPhaseHandler(FramePhase::Physics, [] { PhysicsWorld::Get().Step(); });
    Engine::AddResetHook([] { PhysicsWorld::Get().Forget(); });
}

// Runs a whole step at once, in addition to those the frame phase triggers.
void Physics::Step() { PhysicsWorld::Get().Step(); }
int64_t Physics::StepCount() { return PhysicsWorld::Get().steps; }
int Physics::TouchingPairCount() { return PhysicsWorld::Get().touching; }

}  // namespace engine
