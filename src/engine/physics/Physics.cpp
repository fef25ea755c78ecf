#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

using physics::Aabb;
using physics::Shape;
using physics::Vec3;

namespace {

Vec3 ToVec(Vector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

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
            placed_[c->slot_] = Placed{};
            transforms_[c->slot_] = nullptr;
        } else {
            c->slot_ = static_cast<uint32_t>(colliders_.size());
            colliders_.push_back(c);
            placed_.emplace_back();
            transforms_.push_back(nullptr);
            shapes_.emplace_back();
        }
    }
    void Remove(Collider* c) {
        if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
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
            bodies_[b->slot_] = nullptr;
            bodiesHaveGaps_ = true;
        }
    }

    void Step();
    void QueueFresh(Collider* c) {
        if (c->freshQueued_) return;
        c->freshQueued_ = true;
        fresh_.push_back(Fresh{c->slot_, c->serial_});
    }
    static void Deliver(Collider* self, Collider* other, bool enter);
    // Engine::Reset has released every object: no pair outlives it.
    void Forget() {
        previous_.clear();
        current_.clear();
        touching = 0;
        gravity = Vector3(0.0f, -9.81f, 0.0f);
    }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    int64_t steps = 0;
    int touching = 0;

  private:
    // Enabled on an active object: between its OnEnable and OnDisable, which the engine runs at each
    // such change, so the object itself need not be read.
    static bool Live(const Collider* c) { return c && c->switchedOn_ && !c->IsDestroyed() && c->enabled(); }
    static Shape ShapeOf(const Collider* c) {
        return c->sphere_ ? static_cast<const SphereCollider*>(c)->WorldShape() : c->WorldShape();
    }
    // The shape placed at this step in slot i.
    Shape ShapeOf(uint32_t i) const {
        return placed_[i].box ? shapes_[i] : Shape::Sphere(placed_[i].centre, placed_[i].radius);
    }

    struct Pair {
        uint64_t serialA, serialB;  // serialA < serialB
        uint32_t slotA, slotB;
        uint32_t genA, genB;
        bool Before(const Pair& o) const {
            return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
        }
        bool SameKey(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
    };
    // Where a collider stands (from its step's end until the next step moves it), and how it got there.
    struct Placed {
        Vec3 centre;
        float radius = 0;  // of a sphere
        Vec3 motion;       // over the last step
        uint32_t generation = 0;
        uint64_t serial = 0;
        bool known = false;    // else it starts where it stands at the next step
        bool box = false;      // its shape is in shapes_
        bool listens = false;  // its object has a trigger listener
    };
    struct Fresh {
        uint32_t slot;
        uint64_t serial;
    };
    struct Event {
        bool enter;
        size_t index;  // into current_ for enters, previous_ for exits
    };

    void PlaceFresh();
    void Integrate();
    void Detect();
    // Whether a pair whose bounds overlap counts as a contact at this step, past the test of two
    // spheres touching (`spheresApart`: both are spheres and that test failed). Kept out of line so
    // the loop over the candidates stays small.
    [[gnu::noinline]] bool Meets(const Pair& pair, const Placed& a, const Placed& b, bool spheresApart) const;
    void Report();
    void SortPairs();
    bool WasTouching(const Pair& p) const {
        auto it = std::lower_bound(previous_.begin(), previous_.end(), p,
                                   [](const Pair& l, const Pair& r) { return l.Before(r); });
        return it != previous_.end() && it->SameKey(p) && it->genA == p.genA && it->genB == p.genB;
    }
    bool StillArmed(const Pair& p) const {
        const Collider* a = colliders_[p.slotA];
        const Collider* b = colliders_[p.slotB];
        return a && b && a->serial_ == p.serialA && b->serial_ == p.serialB && a->generation_ == p.genA &&
               b->generation_ == p.genB && Live(a) && Live(b);
    }

    uint64_t nextSerial_ = 0;
    std::vector<Collider*> colliders_;
    std::vector<uint32_t> freeSlots_;
    // By slot.
    std::vector<Placed> placed_;
    std::vector<Transform*> transforms_;  // found at the first placement: an object keeps its transform
    std::vector<Shape> shapes_;           // of the boxes, at this step
    std::vector<Fresh> fresh_;            // colliders that may need PlaceFresh
    std::vector<Rigidbody*> bodies_;
    bool bodiesHaveGaps_ = false;

    // Per step.
    // The live ones packed for the broad phase.
    std::vector<Aabb> packedBounds_;
    std::vector<uint32_t> packedSlots_;
    std::vector<uint8_t> packedTriggers_;
    physics::BroadPhase broad_;

    std::vector<Pair> previous_, current_;
    // Scratch of SortPairs.
    struct SortKey {
        uint64_t key;
        uint32_t index;
    };
    std::vector<SortKey> sortKeys_, sortSpare_;
    std::vector<Pair> sortedPairs_;
    std::vector<uint8_t> dropped_;
    std::vector<Event> events_;
};

void PhysicsWorld::Step() {
    ++steps;
    PlaceFresh();
    Integrate();
    Detect();
    Report();
}

void PhysicsWorld::PlaceFresh() {
    // A collider just made, enabled or activated sweeps this step from where it stands before the
    // bodies move, so its first step's motion is tested too. One that is not live now is queued
    // again by the OnEnable that makes it live.
    for (const Fresh& f : fresh_) {
        Collider* c = f.slot < colliders_.size() ? colliders_[f.slot] : nullptr;
        if (!c || c->serial_ != f.serial) continue;
        c->freshQueued_ = false;
        if (!c->freshPlacement_ || !Live(c)) continue;
        placed_[f.slot].centre = ShapeOf(c).centre;
        placed_[f.slot].known = true;
        c->freshPlacement_ = false;
    }
    fresh_.clear();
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
        // As for colliders: a destroyed object is inactive.
        const GameObject* go = b->gameObject();
        if (!go || !go->ActiveInHierarchy()) continue;
        b->Integrate(dt, gravity);
    }
}

void PhysicsWorld::Detect() {
    const size_t n = colliders_.size();
    packedBounds_.resize(n);
    packedSlots_.resize(n);
    packedTriggers_.resize(n);
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        Collider* c = colliders_[i];
        Placed& p = placed_[i];
        if (!Live(c)) {
            p.known = false;
            continue;
        }
        Transform*& t = transforms_[i];
        if (!t) t = c->transform();
        Shape shape;
        p.box = !c->sphere_;
        if (p.box) {
            shapes_[i] = c->WorldShape();
            shape = shapes_[i];
        } else {
            shape = static_cast<const SphereCollider*>(c)->ShapeAt(*t);
        }
        p.radius = shape.radius;
        p.listens = !c->Listeners().empty();
        p.serial = c->serial_;
        p.generation = c->generation_;
        // Not placed before the bodies moved (it went live without its OnEnable): it starts here.
        if (c->freshPlacement_) {
            c->freshPlacement_ = false;
            p.known = false;
        }
        p.motion = p.known ? shape.centre - p.centre : Vec3{};
        p.centre = shape.centre;
        p.known = true;
        packedBounds_[count] = physics::SweptBounds(shape, p.motion);
        packedSlots_[count] = static_cast<uint32_t>(i);
        packedTriggers_[count] = c->isTrigger ? 1 : 0;
        ++count;
    }
    broad_.Update(packedBounds_.data(), packedSlots_.data(), packedTriggers_.data(), count);

    current_.clear();
    broad_.ForEachOverlap([&](uint32_t i, uint32_t j) {
        const Placed* a = &placed_[i];
        const Placed* b = &placed_[j];
        // A contact neither side listens to could report to no one (a crowd of enemies touching each
        // other): it is not tracked.
        if (!a->listens && !b->listens) return;
        if (a->serial > b->serial) {
            std::swap(i, j);
            std::swap(a, b);
        }
        const Pair pair{a->serial, b->serial, i, j, a->generation, b->generation};
        // Two spheres touching where the step ends, the common case, stays in this small loop body.
        if (!a->box && !b->box) {
            const Vec3 d = a->centre - b->centre;
            const float r = a->radius + b->radius;
            if (Dot(d, d) <= r * r) {
                current_.push_back(pair);
                return;
            }
        }
        if (Meets(pair, *a, *b, !a->box && !b->box)) current_.push_back(pair);
    });
    SortPairs();
}

bool PhysicsWorld::Meets(const Pair& pair, const Placed& a, const Placed& b, bool spheresApart) const {
    const uint32_t i = pair.slotA, j = pair.slotB;
    if (!spheresApart && physics::Touching(ShapeOf(i), ShapeOf(j))) return true;
    // Apart where the step ends: a pass through the other within the step is a new contact (it
    // leaves at the next step); a pair that was touching has simply come apart.
    const bool moved = Dot(a.motion, a.motion) > 0 || Dot(b.motion, b.motion) > 0;
    if (!moved) return false;
    // A bullet's sweep spans many enemies' bounds: two spheres are tested as placed, without shapes.
    const bool met = spheresApart
                         ? physics::SpheresMeet(a.centre, a.radius, a.motion, b.centre, b.radius, b.motion)
                         : physics::SweptOverlap(ShapeOf(i), a.motion, ShapeOf(j), b.motion);
    return met && !WasTouching(pair);
}

void PhysicsWorld::SortPairs() {
    // A crowd gives thousands of pairs a step. Every pair is listed once, so the order by serials is
    // the same however it is reached; while serials fit in 32 bits a radix sort of one 64-bit key per
    // pair gets there in a few linear passes.
    const size_t n = current_.size();
    if (n < 64 || nextSerial_ >= (uint64_t{1} << 32)) {
        std::sort(current_.begin(), current_.end(), [](const Pair& l, const Pair& r) { return l.Before(r); });
        return;
    }
    sortKeys_.resize(n);
    sortSpare_.resize(n);
    for (size_t i = 0; i < n; ++i)
        sortKeys_[i] = SortKey{current_[i].serialA << 32 | current_[i].serialB, static_cast<uint32_t>(i)};
    uint64_t differ = 0;
    for (size_t i = 1; i < n; ++i) differ |= sortKeys_[i].key ^ sortKeys_[0].key;
    SortKey* from = sortKeys_.data();
    SortKey* to = sortSpare_.data();
    for (int shift = 0; shift < 64; shift += 8) {
        // A byte the same in every key leaves the order as it is.
        if (((differ >> shift) & 0xFF) == 0) continue;
        size_t count[257] = {};
        for (size_t i = 0; i < n; ++i) ++count[((from[i].key >> shift) & 0xFF) + 1];
        for (int d = 0; d < 256; ++d) count[d + 1] += count[d];
        for (size_t i = 0; i < n; ++i) to[count[(from[i].key >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    sortedPairs_.resize(n);
    for (size_t i = 0; i < n; ++i) sortedPairs_[i] = current_[from[i].index];
    current_.swap(sortedPairs_);
}

void PhysicsWorld::Report() {
    // Merge the two sorted pair lists: new pairs enter, vanished ones exit while both sides are
    // still the same armed colliders, and a pair re-armed in between counts as new.
    events_.clear();
    size_t a = 0, b = 0;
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
            return colliders_[p.slotA] == first && colliders_[p.slotB] == second && Live(first) &&
                   Live(second);
        };
        bool delivered = armed();
        if (delivered) Deliver(first, second, e.enter);
        if (delivered && armed())
            Deliver(second, first, e.enter);
        else
            delivered = false;
        if (e.enter && !delivered) dropped_[e.index] = 1;
    }

    previous_.clear();
    for (size_t i = 0; i < current_.size(); ++i)
        if (!dropped_[i]) previous_.push_back(current_[i]);
    touching = static_cast<int>(previous_.size());
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, bool enter) {
    const std::vector<Collider::Listener>& listeners = self->Listeners();
    // Nothing rebuilds the list while it is walked: only delivery and the placement before it read it.
    for (size_t i = 0; i < listeners.size(); ++i) {
        const Collider::Listener& l = listeners[i];
        if (l.component->IsDestroyed()) continue;
        if (enter)
            l.listener->OnTriggerEnter(other);
        else
            l.listener->OnTriggerExit(other);
    }
}

// Collider

struct Collider::ListenerCache {
    std::vector<Ref<Component>> seen;
    std::vector<Listener> listeners;
};

Collider::Collider(bool sphere) : sphere_(sphere) {
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), sphere_(other.sphere_) {
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

Collider::~Collider() {
    PhysicsWorld::Get().Remove(this);
}

void Collider::OnEnable() {
    switchedOn_ = true;
    ++generation_;
    freshPlacement_ = true;
    PhysicsWorld::Get().QueueFresh(this);
}

void Collider::OnDisable() {
    switchedOn_ = false;
    ++generation_;
}

const std::vector<Collider::Listener>& Collider::Listeners() {
    if (!listenerCache_) listenerCache_ = std::make_unique<ListenerCache>();
    std::vector<Ref<Component>>& seen = listenerCache_->seen;
    std::vector<Listener>& listeners = listenerCache_->listeners;
    const GameObject* go = gameObject();
    const int count = go->ComponentCount();
    bool same = static_cast<int>(seen.size()) == count;
    for (int i = 0; same && i < count; ++i) same = seen[static_cast<size_t>(i)].Get() == go->ComponentAt(i);
    if (same) return listeners;
    seen.clear();
    listeners.clear();
    for (int i = 0; i < count; ++i) {
        Component* c = go->ComponentAt(i);
        seen.emplace_back(c);
        if (auto* l = dynamic_cast<ITriggerListener*>(c)) listeners.push_back(Listener{c, l});
    }
    return listeners;
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

namespace {

Vector3 AbsScale(const Transform* t) {
    const Vector3 s = t->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

Shape SphereCollider::WorldShape() const {
    return ShapeAt(*transform());
}

Shape SphereCollider::ShapeAt(const Transform& placement) const {
    const Transform* t = &placement;
    const float r = std::fabs(radius);
    const bool atOrigin = center.x == 0.0f && center.y == 0.0f && center.z == 0.0f;
    if (!t->parent()) {
        // A root: its local placement is its world placement (the common case for battle objects).
        const Vector3 s = t->localScale();
        const float k = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        Vector3 p = t->localPosition();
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
    const Vec3 axes[3] = {ToVec(r * Vector3::right()), ToVec(r * Vector3::up()),
                          ToVec(r * Vector3::forward())};
    const Vec3 half{std::fabs(size.x) * s.x * 0.5f, std::fabs(size.y) * s.y * 0.5f,
                    std::fabs(size.z) * s.z * 0.5f};
    return Shape::Box(ToVec(t->TransformPoint(center)), axes, half);
}

// Rigidbody

Rigidbody::Rigidbody() {
    Physics::Install();
    PhysicsWorld::Get().Add(this);
}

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

Rigidbody::~Rigidbody() {
    PhysicsWorld::Get().Remove(this);
}

void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    if (!isKinematic && v.sqrMagnitude() > 0.0f) sleeping_ = false;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (!isKinematic && w.sqrMagnitude() > 0.0f) sleeping_ = false;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic || force.sqrMagnitude() == 0.0f) return;
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity_ += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
    sleeping_ = false;
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
    pendingAcceleration_ = Vector3::zero();
}

void Rigidbody::Integrate(float dt, Vector3 g) {
    Vector3 accel = pendingAcceleration_;
    if (useGravity) accel += g;
    pendingAcceleration_ = Vector3::zero();
    velocity_ += accel * dt;
    if (drag > 0.0f) velocity_ *= std::max(0.0f, 1.0f - drag * dt);
    if (angularDrag > 0.0f) angularVelocity_ *= std::max(0.0f, 1.0f - angularDrag * dt);

    Transform* t = transform();
    if (velocity_.sqrMagnitude() > 0.0f) t->SetPosition(t->position() + velocity_ * dt);
    const float w = angularVelocity_.magnitude();
    if (w > 0.0f) {
        const Quaternion turn = Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, angularVelocity_ / w);
        t->SetRotation(turn * t->rotation());
    }
}

// Physics

namespace {
bool g_installed = false;
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::SetGravity(Vector3 g) {
    PhysicsWorld::Get().gravity = g;
}

void Physics::Install() {
    if (g_installed) return;
    g_installed = true;
    Frame::AddPhaseHandler(FramePhase::Physics, [] { PhysicsWorld::Get().Step(); });
    Engine::AddResetHook([] { PhysicsWorld::Get().Forget(); });
}

void Physics::Step() {
    PhysicsWorld::Get().Step();
}
int64_t Physics::StepCount() {
    return PhysicsWorld::Get().steps;
}
int Physics::TouchingPairCount() {
    return PhysicsWorld::Get().touching;
}

}  // namespace engine
