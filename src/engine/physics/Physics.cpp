#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

Vector3 AbsScale(const Transform* t) {
    const Vector3 s = t->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

struct SpherePlacement {
    Vec3 centre;
    float radius;
};

// Centre and radius of the sphere as `placement` (its object's transform) places it, small enough to
// come back in registers. Kept inline, as the step places every live sphere with it.
[[gnu::always_inline]] inline SpherePlacement PlaceSphere(const SphereCollider& c,
                                                          const Transform& placement) {
    const Transform* t = &placement;
    const Vector3 center = c.center;
    const float r = std::fabs(c.radius);
    const bool atOrigin = center.x == 0.0f && center.y == 0.0f && center.z == 0.0f;
    if (!t->parent()) {
        // A root: its local placement is its world placement (the common case for battle objects).
        const Vector3 s = t->localScale();
        const float k = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        Vector3 p = t->localPosition();
        if (!atOrigin) p += t->localRotation() * Vector3::Scale(s, center);
        return {ToVec(p), r * k};
    }
    const Vector3 s = AbsScale(t);
    const Vector3 centre = atOrigin ? t->position() : t->TransformPoint(center);
    return {ToVec(centre), r * std::max(s.x, std::max(s.y, s.z))};
}

// Brings the first two cache lines of an object in (the fields a step reads of an object or its
// transform lie there).
void PrefetchObject(const void* p) {
    __builtin_prefetch(p);
    __builtin_prefetch(static_cast<const char*>(p) + 64);
}

}  // namespace

struct Collider::ListenerCache {
    uint64_t edits = 0;  // the object's component edit count when the list was built
    bool built = false;
    std::vector<Listener> listeners;
    // The list holds every component in order (destroyed ones are skipped at delivery), so it only
    // goes stale when a component joins or leaves.
    bool CurrentFor(const GameObject* go) const { return built && edits == go->ComponentEdits(); }
};

class PhysicsWorld {
  public:
    static PhysicsWorld& Get() {
        static PhysicsWorld world;
        return world;
    }

    void Add(Collider* c) {
        c->serial_ = ++nextSerial_;
        // While reports run, the placements of the step's colliders stay in their slots for the tests
        // still to come, so a slot freed meanwhile is not taken yet.
        if (!freeSlots_.empty() && !reporting_) {
            c->slot_ = freeSlots_.back();
            freeSlots_.pop_back();
            colliders_[c->slot_] = c;
            placed_[c->slot_] = Placed{};
            transforms_[c->slot_] = nullptr;
            on_[c->slot_] = 0;
            known_[c->slot_] = 0;
            slotSerials_[c->slot_] = c->serial_;
        } else {
            c->slot_ = static_cast<uint32_t>(colliders_.size());
            colliders_.push_back(c);
            placed_.emplace_back();
            transforms_.push_back(nullptr);
            shapes_.emplace_back();
            on_.push_back(0);
            known_.push_back(0);
            slotSerials_.push_back(c->serial_);
        }
        order_.push_back(Entry{c->slot_, c->serial_});
    }
    void Remove(Collider* c) {
        if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
            KeepRank(c->slot_, c->serial_, false);
            colliders_[c->slot_] = nullptr;
            on_[c->slot_] = 0;
            slotSerials_[c->slot_] = 0;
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
    void SwitchOn(const Collider* c, bool on) {
        if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
            on_[c->slot_] = on ? 1 : 0;
            KeepRank(c->slot_, c->serial_, on);
        }
        if (on) ++switchOns_;
    }
    // While a crowded step reports, keep_ follows on_ for the colliders it ranked.
    void KeepRank(uint32_t slot, uint64_t serial, bool on) {
        if (!reporting_ || !crowded_ || slot >= slotRanks_.size()) return;
        const uint32_t rank = slotRanks_[slot];
        if (rank == kNoRank || rankSerials_[rank] != serial) return;
        keep_[rank] = static_cast<uint8_t>((keep_[rank] & ~kOn) | (on ? kOn : 0));
    }
    void QueueFresh(Collider* c) {
        if (c->freshQueued_) return;
        c->freshQueued_ = true;
        fresh_.push_back(Fresh{c->slot_, c->serial_});
    }
    static void Deliver(Collider* self, Collider* other, bool enter);
    // Engine::Reset has released every object: no pair outlives it.
    void Forget() {
        previous_.clear();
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
    // Brings the lines Live reads into the cache.
    static void Prefetch(const Collider* c) {
        if (!c) return;
        __builtin_prefetch(static_cast<const void*>(c));
        __builtin_prefetch(static_cast<const void*>(&c->switchedOn_));
    }
    // And those Listeners reads, once the collider itself is at hand.
    static void PrefetchListeners(const Collider* c) {
        if (c->listenerCache_) __builtin_prefetch(static_cast<const void*>(c->listenerCache_.get()));
        if (const GameObject* go = c->gameObject()) PrefetchObject(go);
    }
    static constexpr size_t kAhead = 8;  // entries of order_ fetched ahead
    // The collider's Listeners, read without a call while its list is current (as at nearly every
    // step and report).
    static const std::vector<Collider::Listener>& ListenersOf(Collider* c) {
        const Collider::ListenerCache* cache = c->listenerCache_.get();
        if (cache && cache->CurrentFor(c->gameObject())) return cache->listeners;
        return c->Listeners();
    }
    static Vec3 CentreOf(const Collider* c) {
        return c->sphere_ ? PlaceSphere(*static_cast<const SphereCollider*>(c), *c->transform()).centre
                          : c->WorldShape().centre;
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
        bool box = false;      // its shape is in shapes_
        bool listens = false;  // its object has a trigger listener
    };
    struct Fresh {
        uint32_t slot;
        uint64_t serial;
    };
    // A collider in creation order; stale once its slot is empty or holds a later collider.
    struct Entry {
        uint32_t slot;
        uint64_t serial;
    };

    void PlaceFresh();
    void Integrate();
    void Detect();
    // What the caller knows of a pair's last step: a pass through the other within this step is a
    // contact only for a pair that was not already touching.
    enum class Before : uint8_t { Unknown, Apart, Touching };
    // Whether a pair whose bounds overlap counts as a contact at this step.
    bool Contact(const Pair& pair, Before before = Before::Unknown) const {
        const Placed& a = placed_[pair.slotA];
        const Placed& b = placed_[pair.slotB];
        // Two spheres touching where the step ends, the common case, is tested here.
        if (!a.box && !b.box) {
            const Vec3 d = a.centre - b.centre;
            const float r = a.radius + b.radius;
            if (Dot(d, d) <= r * r) return true;
            // A pair touching at the last step has only come apart: its sweep need not be tested.
            if (before == Before::Touching) return false;
        }
        return Meets(pair, a, b, !a.box && !b.box, before);
    }
    // Contact past the test of two spheres touching (`spheresApart`: both are spheres and that test
    // failed). Kept out of line so the loop over the candidates stays small.
    [[gnu::noinline]] bool Meets(const Pair& pair, const Placed& a, const Placed& b, bool spheresApart,
                                 Before before) const;
    // The pair of the live colliders of these ranks (earlier < later).
    Pair PairOf(uint32_t earlier, uint32_t later) const {
        const uint32_t i = rankSlots_[earlier], j = rankSlots_[later];
        const Placed& a = placed_[i];
        const Placed& b = placed_[j];
        return Pair{a.serial, b.serial, i, j, a.generation, b.generation};
    }
    // Puts in partners_ the later colliders whose bounds meet the one of rank `r` this step, by rank,
    // with their tests in met_; returns how many. With `onlyOn`, leaves out those switched off now and
    // those that cannot make a new contact, except the later sides of the pairs previous_[a, end).
    // Adds to `found` how many there are in all.
    uint32_t FindPartners(uint32_t r, size_t a, size_t end, bool onlyOn, size_t& found);
    void Report();
    void Finish();
    static constexpr size_t kCrowd = 8;  // candidates to a live collider that make a crowd
    void SortPairs();
    // Reports the changes between previous_ and current_.
    void ReportAll();
    // Reports and carries over the pairs of previous_[a, end) and of the partners of rank r (none when
    // r is past the last rank), all with the same earlier side.
    void ReportGroup(size_t a, size_t end, uint32_t r);
    // Reports the pair to both sides while both stay armed; false when a side was not (or stopped
    // being) live.
    bool DeliverPair(const Pair& p, bool enter);
    // A contact of live colliders of these ranks that the last step did not carry over (none of the
    // last step's pairs has both their serials and their generations).
    // `met`: the batch's answer for two spheres, kUntested for another pair.
    void Enter(uint32_t earlier, uint32_t later, uint8_t met = kUntested);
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
    std::vector<uint8_t> on_;            // each collider's switchedOn_, packed: a quick no to Live
    std::vector<uint64_t> slotSerials_;  // each collider's serial, 0 for an empty slot
    // Whether its placement is known, else it starts where it stands at the next step. Apart from
    // placed_, so the colliders lying switched off are passed over without reading their placements.
    std::vector<uint8_t> known_;
    std::vector<Transform*> transforms_;  // found at the first placement: an object keeps its transform
    std::vector<Shape> shapes_;           // of the boxes, at this step
    std::vector<Fresh> fresh_;            // colliders that may need PlaceFresh
    std::vector<Entry> order_;            // every collider, in creation order
    bool reporting_ = false;
    std::vector<Rigidbody*> bodies_;
    bool bodiesHaveGaps_ = false;

    // Per step.
    // The live ones in creation order: a collider's proxy in the broad phases is its rank.
    static constexpr uint8_t kTrigger = 1, kHeard = 2;
    static constexpr uint32_t kNoRank = ~0u;
    std::vector<Aabb> packedBounds_;
    std::vector<uint32_t> rankSlots_;  // by rank: the slot
    std::vector<uint8_t> packedFlags_;
    std::vector<uint64_t> rankSerials_;
    std::vector<uint32_t> slotRanks_;  // by slot: the rank, or kNoRank
    // The placements of the live spheres by rank, for the tests of one collider against its partners
    // four at a time (a box's entry is never read).
    struct Spheres {
        // One rank's placement in two lanes of four: centre and radius, then motion.
        struct Row {
            float centre[3], radius;
            float motion[3], unused;
        };
        std::vector<Row> rows;
        std::vector<uint8_t> box;
        void Resize(size_t n) {
            rows.resize(n);
            box.resize(n);
        }
        void Set(uint32_t rank, const Placed& p) {
            rows[rank] =
                Row{{p.centre.x, p.centre.y, p.centre.z}, p.radius, {p.motion.x, p.motion.y, p.motion.z}, 0};
            box[rank] = p.box ? 1 : 0;
        }
    };
    Spheres spheres_;
    static constexpr uint8_t kUntested = 2;
    // Writes to met_[x] for each rank x of partners[0, n) whether the sphere of rank r and that of x
    // count as a new contact (as Contact with Before::Apart would say), or kUntested when either is a
    // box.
    void MeetPartners(uint32_t r, const uint32_t* partners, size_t n);
    std::vector<uint8_t> met_;  // by rank, for the partners of one collider
    // Those with a listener and those without, apart: one without has partners only among the first.
    // (Their bounds are those of packedBounds_, by rank.)
    struct Group {
        std::vector<uint32_t> ranks;
        std::vector<uint8_t> flags;
        physics::BroadPhase broad;
        bool Later(uint32_t r) const { return !ranks.empty() && ranks.back() > r; }
        void Add(uint32_t rank, uint8_t f) {
            ranks.push_back(rank);
            flags.push_back(f);
        }
    };
    Group heard_, unheard_;
    // A crowd (many candidates to each collider, as bullets sweeping a ring of enemies) looks up each
    // collider's partners when its pairs come up, so those of a collider switched off by then are
    // never tested; a sparse scene finds its few pairs at once, in one pass over a grid of all.
    bool crowded_ = false;
    size_t candidates_ = 0;        // found at this step
    std::vector<uint32_t> ranks_;  // 0, 1, 2, ...
    physics::BroadPhase all_;

    // Of the pass over all: the contacts in pair order, and the reports they make.
    struct Event {
        bool enter;
        size_t index;  // into current_ for enters, previous_ for exits
    };
    struct SortKey {
        uint64_t key;
        uint32_t index;
    };
    std::vector<Pair> current_, sortedPairs_;
    std::vector<SortKey> sortKeys_, sortSpare_;
    std::vector<Event> events_;
    std::vector<uint8_t> dropped_;

    std::vector<Pair> previous_, next_;
    std::vector<uint8_t> previousArmed_;
    std::vector<uint32_t> partners_;     // of one collider, by rank
    std::vector<uint64_t> partnerBits_;  // by rank, clear between lookups
    // By rank: kOn while switched on; kCarried marks, during a lookup, the later sides of the last
    // step's pairs.
    static constexpr uint8_t kOn = 1, kCarried = 2;
    std::vector<uint8_t> keep_;
    uint64_t switchOns_ = 0;  // colliders switched on since start-up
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
        placed_[f.slot].centre = CentreOf(c);
        known_[f.slot] = 1;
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
        // Bodies and their objects lie far apart: fetched a few ahead.
        if (i + kAhead < count && bodies_[i + kAhead])
            __builtin_prefetch(static_cast<const void*>(bodies_[i + kAhead]));
        if (i + kAhead / 2 < count && bodies_[i + kAhead / 2])
            if (const GameObject* go = bodies_[i + kAhead / 2]->gameObject()) PrefetchObject(go);
        Rigidbody* b = bodies_[i];
        if (!b || b->IsDestroyed() || b->isKinematic || b->sleeping_) continue;
        // As for colliders: a destroyed object is inactive.
        const GameObject* go = b->gameObject();
        if (!go || !go->ActiveInHierarchy()) continue;
        b->Integrate(dt, gravity);
    }
}

void PhysicsWorld::Detect() {
    // Walked in creation order, dropping the entries of removed colliders, so ranks follow serials.
    const size_t n = order_.size();
    packedBounds_.resize(n);
    rankSlots_.resize(n);
    packedFlags_.resize(n);
    rankSerials_.resize(n);
    if (crowded_) spheres_.Resize(n);
    for (Group* g : {&heard_, &unheard_}) {
        g->ranks.clear();
        g->flags.clear();
    }
    if (crowded_) slotRanks_.assign(colliders_.size(), kNoRank);
    uint32_t count = 0;
    size_t kept = 0;
    for (size_t e = 0; e < n; ++e) {
        // The objects a live collider's placement reads lie far apart: fetched a few entries ahead (the
        // entries not yet kept are still in place).
        if (e + kAhead < n) {
            const uint32_t ahead = order_[e + kAhead].slot;
            if (on_[ahead]) {
                Prefetch(colliders_[ahead]);
                if (transforms_[ahead]) PrefetchObject(transforms_[ahead]);
            }
        }
        if (e + kAhead / 2 < n) {
            const uint32_t ahead = order_[e + kAhead / 2].slot;
            if (on_[ahead] && colliders_[ahead]) PrefetchListeners(colliders_[ahead]);
        }
        const Entry entry = order_[e];
        const uint32_t i = entry.slot;
        if (slotSerials_[i] != entry.serial) continue;
        order_[kept++] = entry;
        // (Most colliders of a scene may lie switched off in pools: those are not read.)
        Collider* c = on_[i] ? colliders_[i] : nullptr;
        if (!Live(c)) {
            known_[i] = 0;
            continue;
        }
        Placed& p = placed_[i];
        Transform*& t = transforms_[i];
        if (!t) t = c->transform();
        Vec3 centre;
        Aabb now;
        p.box = !c->sphere_;
        if (p.box) {
            shapes_[i] = c->WorldShape();
            centre = shapes_[i].centre;
            p.radius = shapes_[i].radius;
            now = shapes_[i].Bounds();
        } else {
            // Shape::Bounds of the sphere, without building the shape.
            const SpherePlacement s = PlaceSphere(*static_cast<const SphereCollider*>(c), *t);
            centre = s.centre;
            p.radius = s.radius;
            const Vec3 e{s.radius, s.radius, s.radius};
            now = {s.centre - e, s.centre + e};
        }
        p.listens = !ListenersOf(c).empty();
        p.serial = c->serial_;
        p.generation = c->generation_;
        // Not placed before the bodies moved (it went live without its OnEnable): it starts here.
        if (c->freshPlacement_) {
            c->freshPlacement_ = false;
            known_[i] = 0;
        }
        p.motion = known_[i] ? centre - p.centre : Vec3{};
        p.centre = centre;
        known_[i] = 1;
        const physics::Aabb bounds = physics::SweptBounds(now, p.motion);
        const uint8_t flags = static_cast<uint8_t>((c->isTrigger ? kTrigger : 0) | (p.listens ? kHeard : 0));
        packedBounds_[count] = bounds;
        rankSlots_[count] = i;
        packedFlags_[count] = flags;
        rankSerials_[count] = p.serial;
        if (crowded_) {
            slotRanks_[i] = count;
            (p.listens ? heard_ : unheard_).Add(count, flags);
            spheres_.Set(count, p);
        }
        ++count;
    }
    order_.resize(kept);
    rankSlots_.resize(count);
    rankSerials_.resize(count);
    // Pairs need a trigger and a listener among their two sides: a contact no one listens to (a crowd
    // of enemies touching each other) could report to no one, so it is not tracked.
    candidates_ = 0;
    if (crowded_) {
        for (Group* g : {&heard_, &unheard_})
            g->broad.UpdateBySlot(packedBounds_.data(), g->ranks.data(), g->flags.data(), g->ranks.size(),
                                  kTrigger | kHeard, true);
        partners_.resize(count);
        met_.resize(count);
        partnerBits_.assign(count / 64 + 1, 0);
        keep_.assign(count, kOn);
        return;
    }
    if (ranks_.size() < count) {
        const size_t from = ranks_.size();
        ranks_.resize(count);
        for (size_t k = from; k < count; ++k) ranks_[k] = static_cast<uint32_t>(k);
    }
    all_.Update(packedBounds_.data(), ranks_.data(), packedFlags_.data(), count, kTrigger | kHeard);
    current_.clear();
    all_.ForEachOverlap([&](uint32_t i, uint32_t j) {
        ++candidates_;
        const Pair pair = i < j ? PairOf(i, j) : PairOf(j, i);
        if (Contact(pair)) current_.push_back(pair);
    });
    SortPairs();
}

void PhysicsWorld::SortPairs() {
    // Every pair is listed once, so the order by serials is the same however it is reached; while
    // serials fit in 32 bits a radix sort of one 64-bit key per pair gets there in a few linear passes.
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

void PhysicsWorld::ReportAll() {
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
        const bool delivered = DeliverPair(e.enter ? current_[e.index] : previous_[e.index], e.enter);
        if (e.enter && !delivered) dropped_[e.index] = 1;
    }
    next_.clear();
    for (size_t i = 0; i < current_.size(); ++i)
        if (!dropped_[i]) next_.push_back(current_[i]);
}

bool PhysicsWorld::Meets(const Pair& pair, const Placed& a, const Placed& b, bool spheresApart,
                         Before before) const {
    const uint32_t i = pair.slotA, j = pair.slotB;
    if (!spheresApart && physics::Touching(ShapeOf(i), ShapeOf(j))) return true;
    // Apart where the step ends: a pass through the other within the step is a new contact (it
    // leaves at the next step); a pair that was touching has simply come apart.
    if (before == Before::Touching) return false;
    const bool moved = Dot(a.motion, a.motion) > 0 || Dot(b.motion, b.motion) > 0;
    if (!moved) return false;
    // A bullet's sweep spans many enemies' bounds: two spheres are tested as placed, without shapes.
    const bool met = spheresApart
                         ? physics::SpheresMeet(a.centre, a.radius, a.motion, b.centre, b.radius, b.motion)
                         : physics::SweptOverlap(ShapeOf(i), a.motion, ShapeOf(j), b.motion);
    return met && (before == Before::Apart || !WasTouching(pair));
}

uint32_t PhysicsWorld::FindPartners(uint32_t r, size_t a, size_t end, bool onlyOn, size_t& found) {
    const uint8_t own = packedFlags_[r];
    uint32_t* out = partners_.data();
    // Ranks go in increasing order into each group: one whose last is not later than r has none.
    const bool heard = heard_.Later(r), unheard = (own & kHeard) && unheard_.Later(r);
    size_t n = 0;
    if (onlyOn) {
        // A partner switched off (most often a bullet spent on an earlier contact) could only enter,
        // which it cannot while off; a pair of the last step is merged whatever its sides' state.
        for (size_t k = a; k < end; ++k) {
            const uint32_t later = slotRanks_[previous_[k].slotB];
            if (later != kNoRank && rankSerials_[later] == previous_[k].serialB) keep_[later] |= kCarried;
        }
        size_t kept = 0;
        if (heard) found += heard_.broad.CollectTouching(packedBounds_[r], r, own, keep_.data(), out, kept);
        if (unheard)
            found += unheard_.broad.CollectTouching(packedBounds_[r], r, own, keep_.data(), out + kept, kept);
        // Nor can one that does not touch (the test reads only this step's placements).
        MeetPartners(r, out, kept);
        for (size_t k = 0; k < kept; ++k) {
            const uint32_t x = out[k];
            out[n] = x;
            n += (met_[x] != 0) | (keep_[x] >> 1);
        }
        for (size_t k = a; k < end; ++k) {
            const uint32_t later = slotRanks_[previous_[k].slotB];
            if (later != kNoRank) keep_[later] &= kOn;
        }
        // Those left are about to be delivered to, which reads them.
        for (size_t k = 0; k < n; ++k) Prefetch(colliders_[rankSlots_[out[k]]]);
    } else {
        if (heard) n = heard_.broad.CollectTouching(packedBounds_[r], r, own, out);
        if (unheard) n += unheard_.broad.CollectTouching(packedBounds_[r], r, own, out + n);
        found += n;
        MeetPartners(r, out, n);
    }
    // Put in rank order through a bit per rank: all are later than r.
    for (size_t k = 0; k < n; ++k) partnerBits_[out[k] >> 6] |= uint64_t{1} << (out[k] & 63);
    uint32_t m = 0;
    for (size_t word = (r + 1) >> 6; m < n && word < partnerBits_.size(); ++word) {
        for (uint64_t bits = partnerBits_[word]; bits; bits &= bits - 1)
            out[m++] = static_cast<uint32_t>(word << 6) + static_cast<uint32_t>(std::countr_zero(bits));
        partnerBits_[word] = 0;
    }
    return m;
}

namespace {

// Four lanes of floats and of 32-bit integers; comparisons give -1 (true) or 0 per lane.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

F4 Splat(float x) {
    return F4{x, x, x, x};
}

// Four rows of four floats into four lanes of four: out[i] holds field i of each row.
void Transpose(const float* r0, const float* r1, const float* r2, const float* r3, F4* out) {
    F4 a, b, c, d;
    std::memcpy(&a, r0, sizeof a);
    std::memcpy(&b, r1, sizeof b);
    std::memcpy(&c, r2, sizeof c);
    std::memcpy(&d, r3, sizeof d);
    const F4 ab01 = __builtin_shuffle(a, b, I4{0, 4, 1, 5}), cd01 = __builtin_shuffle(c, d, I4{0, 4, 1, 5});
    const F4 ab23 = __builtin_shuffle(a, b, I4{2, 6, 3, 7}), cd23 = __builtin_shuffle(c, d, I4{2, 6, 3, 7});
    out[0] = __builtin_shuffle(ab01, cd01, I4{0, 1, 4, 5});
    out[1] = __builtin_shuffle(ab01, cd01, I4{2, 3, 6, 7});
    out[2] = __builtin_shuffle(ab23, cd23, I4{0, 1, 4, 5});
    out[3] = __builtin_shuffle(ab23, cd23, I4{2, 3, 6, 7});
}

}  // namespace

void PhysicsWorld::MeetPartners(uint32_t r, const uint32_t* partners, size_t n) {
    // Contact's test of two spheres, lane by lane with the same operations in the same order, so each
    // answer is the one it would give.
    const Spheres& s = spheres_;
    uint8_t* out = met_.data();
    if (s.box[r]) {
        for (size_t k = 0; k < n; ++k) out[partners[k]] = kUntested;
        return;
    }
    const Spheres::Row& own = s.rows[r];
    const F4 ca[3] = {Splat(own.centre[0]), Splat(own.centre[1]), Splat(own.centre[2])};
    const F4 ma[3] = {Splat(own.motion[0]), Splat(own.motion[1]), Splat(own.motion[2])};
    const F4 ra = Splat(own.radius);
    const F4 zero = Splat(0.0f), one = Splat(1.0f);
    const I4 movedA = Splat(ma[0][0] * ma[0][0] + ma[1][0] * ma[1][0] + ma[2][0] * ma[2][0]) > zero;
    for (size_t k = 0; k < n; k += 4) {
        uint32_t q[4];
        for (int l = 0; l < 4; ++l) q[l] = k + l < n ? partners[k + l] : r;
        // The four rows, turned into lanes by field.
        F4 lanes[8];
        Transpose(&s.rows[q[0]].centre[0], &s.rows[q[1]].centre[0], &s.rows[q[2]].centre[0],
                  &s.rows[q[3]].centre[0], lanes);
        Transpose(&s.rows[q[0]].motion[0], &s.rows[q[1]].motion[0], &s.rows[q[2]].motion[0],
                  &s.rows[q[3]].motion[0], lanes + 4);
        const F4 cb[3] = {lanes[0], lanes[1], lanes[2]};
        const F4 mb[3] = {lanes[4], lanes[5], lanes[6]};
        const F4 rs = ra + lanes[3];
        // Touching where the step ends.
        const F4 d[3] = {ca[0] - cb[0], ca[1] - cb[1], ca[2] - cb[2]};
        const I4 touching = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] <= rs * rs;
        // Or passed through within the step: B held at its pose, A moving by the relative motion.
        const I4 moved = movedA | (mb[0] * mb[0] + mb[1] * mb[1] + mb[2] * mb[2] > zero);
        const F4 rel[3] = {ma[0] - mb[0], ma[1] - mb[1], ma[2] - mb[2]};
        const F4 p0[3] = {ca[0] - rel[0], ca[1] - rel[1], ca[2] - rel[2]};
        const F4 dd = rel[0] * rel[0] + rel[1] * rel[1] + rel[2] * rel[2];
        const F4 w[3] = {cb[0] - p0[0], cb[1] - p0[1], cb[2] - p0[2]};
        const I4 along = dd > zero;
        const F4 quotient = (w[0] * rel[0] + w[1] * rel[1] + w[2] * rel[2]) / (along ? dd : one);
        const F4 clamped = quotient < zero ? zero : (quotient > one ? one : quotient);
        const F4 t = along ? clamped : zero;
        const F4 e[3] = {p0[0] + rel[0] * t - cb[0], p0[1] + rel[1] * t - cb[1], p0[2] + rel[2] * t - cb[2]};
        const I4 met = e[0] * e[0] + e[1] * e[1] + e[2] * e[2] <= rs * rs;
        const I4 contact = touching | (moved & met);
        for (int l = 0; l < 4 && k + l < n; ++l)
            out[q[l]] = static_cast<uint8_t>(s.box[q[l]] ? kUntested : (contact[l] & 1));
    }
}

void PhysicsWorld::Report() {
    // Pairs go in order of their earlier side, then of the later: the pairs of the last step are
    // merged with this step's, one earlier side at a time. Whether a side is armed for an exit is
    // judged before any handler of this step runs.
    reporting_ = true;
    if (!crowded_) {
        ReportAll();
        Finish();
        return;
    }
    previousArmed_.resize(previous_.size());
    for (size_t a = 0; a < previous_.size(); ++a) {
        if (a + kAhead < previous_.size()) {
            Prefetch(colliders_[previous_[a + kAhead].slotA]);
            Prefetch(colliders_[previous_[a + kAhead].slotB]);
        }
        previousArmed_[a] = StillArmed(previous_[a]) ? 1 : 0;
    }
    next_.clear();
    const size_t pn = previous_.size();
    const uint32_t ranks = static_cast<uint32_t>(rankSlots_.size());
    size_t a = 0;
    for (uint32_t r = 0; r <= ranks; ++r) {
        // The pairs of earlier sides that are not live now, then those of rank r.
        const uint64_t serial = r < ranks ? rankSerials_[r] : UINT64_MAX;
        size_t end = a;
        while (end < pn && previous_[end].serialA < serial) ++end;
        if (end > a) ReportGroup(a, end, ranks);
        a = end;
        if (r == ranks) break;
        while (end < pn && previous_[end].serialA == serial) ++end;
        ReportGroup(a, end, r);
        a = end;
    }
    Finish();
}

void PhysicsWorld::Finish() {
    reporting_ = false;
    previous_.swap(next_);
    touching = static_cast<int>(previous_.size());
    // The next step looks partners up one collider at a time when this one found many to each.
    crowded_ = candidates_ > kCrowd * rankSlots_.size();
}

void PhysicsWorld::ReportGroup(size_t a, size_t end, uint32_t r) {
    size_t cn = 0;
    bool filtered = false;  // partners_ leaves out those that were off
    bool tested = false;    // met_ holds the tests of the partners
    if (r < rankSlots_.size()) {
        // The next group's collider is read at its start: fetched now, while this group runs.
        if (r + 1 < rankSlots_.size()) Prefetch(colliders_[rankSlots_[r + 1]]);
        const uint32_t slot = rankSlots_[r];
        if (on_[slot] && Live(colliders_[slot])) {
            cn = FindPartners(r, a, end, true, candidates_);
            filtered = true;
            tested = true;
        } else {
            // Switched off by an earlier handler: none of its new contacts can be reported, so only
            // those carried over from the last step are looked for.
            const uint8_t own = packedFlags_[r];
            for (size_t k = a; k < end; ++k) {
                const uint32_t later = slotRanks_[previous_[k].slotB];
                if (later == kNoRank || rankSerials_[later] != previous_[k].serialB) continue;
                if (((own | packedFlags_[later]) & (kTrigger | kHeard)) != (kTrigger | kHeard)) continue;
                if (physics::BroadPhase::Pairs(packedBounds_[r], packedBounds_[later]))
                    partners_[cn++] = later;
            }
        }
    }
    // Merge by the later side: new contacts enter, vanished ones exit while both sides are still the
    // same armed colliders, and a pair re-armed in between counts as new. A new contact is tested
    // only when it could still be reported: one whose side a handler has switched off is dropped,
    // touching or not.
    const uint32_t own = r < rankSlots_.size() ? rankSlots_[r] : 0;
    // A handler may switch on a partner left out for being off: the merge then goes on with all the
    // partners past the last later side it has merged or let go.
    const uint64_t switchOns = switchOns_;
    uint64_t done = 0;
    auto switchedOn = [&] { return filtered && switchOns_ != switchOns; };
    for (size_t b = 0;; ++b) {
        if (switchedOn()) {
            filtered = false;
            size_t again = 0;
            cn = FindPartners(r, a, end, false, again);
            b = 0;
            while (b < cn && rankSerials_[partners_[b]] <= done) ++b;
        }
        // With no pair of the last step left, the rest could only enter; none can once this side is
        // off, and then no handler runs that could switch it on again.
        if (a == end && (b == cn || !on_[own])) break;
        const uint32_t later = b < cn ? partners_[b] : 0;
        const uint64_t serial = b < cn ? rankSerials_[later] : UINT64_MAX;
        bool resume = false;
        for (; a < end && previous_[a].serialB < serial; ++a) {
            if (!previousArmed_[a]) continue;
            DeliverPair(previous_[a], false);
            if (switchedOn()) {
                done = previous_[a++].serialB;
                resume = true;
                break;
            }
        }
        if (resume) continue;
        if (b == cn) break;
        done = serial;
        if (a == end || previous_[a].serialB != serial) {
            // Most are bullets already spent on an earlier contact: turned away before the call.
            if (on_[rankSlots_[later]]) Enter(r, later, tested ? met_[later] : kUntested);
            continue;
        }
        const Pair& was = previous_[a];
        const Pair now = PairOf(r, later);
        if (was.genA == now.genA && was.genB == now.genB) {
            if (Contact(now, Before::Touching))
                next_.push_back(now);  // still touching: nothing to report
            else if (previousArmed_[a])
                DeliverPair(was, false);
        } else if (previousArmed_[a] && !Contact(now, Before::Apart)) {
            DeliverPair(was, false);
        } else {
            Enter(r, later, tested ? met_[later] : kUntested);
        }
        ++a;
    }
}

void PhysicsWorld::Enter(uint32_t earlier, uint32_t later, uint8_t met) {
    // An earlier handler of this step may have switched either side off (or destroyed it): the pair is
    // forgotten, and its test spared. The test reads only this step's placements, so it comes before
    // the colliders are read: most candidates do not touch. DeliverPair checks that both are live.
    const uint32_t i = rankSlots_[earlier], j = rankSlots_[later];
    if (!(on_[i] & on_[j])) return;
    const Pair p = PairOf(earlier, later);
    if (met == kUntested ? !Contact(p, Before::Apart) : !met) return;
    if (DeliverPair(p, true)) next_.push_back(p);
}

bool PhysicsWorld::DeliverPair(const Pair& p, bool enter) {
    Collider* first = colliders_[p.slotA];
    Collider* second = colliders_[p.slotB];
    // A handler may switch either side off (or destroy it) before the other side hears.
    auto armed = [&] {
        return colliders_[p.slotA] == first && colliders_[p.slotB] == second && Live(first) && Live(second);
    };
    if (!armed()) return false;
    Deliver(first, second, enter);
    if (!armed()) return false;
    Deliver(second, first, enter);
    return true;
}

void PhysicsWorld::Deliver(Collider* self, Collider* other, bool enter) {
    const std::vector<Collider::Listener>& listeners = ListenersOf(self);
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
    PhysicsWorld::Get().SwitchOn(this, true);
    ++generation_;
    freshPlacement_ = true;
    PhysicsWorld::Get().QueueFresh(this);
}

void Collider::OnDisable() {
    switchedOn_ = false;
    PhysicsWorld::Get().SwitchOn(this, false);
    ++generation_;
}

const std::vector<Collider::Listener>& Collider::Listeners() {
    if (!listenerCache_) listenerCache_ = std::make_unique<ListenerCache>();
    ListenerCache& cache = *listenerCache_;
    const GameObject* go = gameObject();
    if (cache.CurrentFor(go)) return cache.listeners;
    cache.listeners.clear();
    const int count = go->ComponentCount();
    for (int i = 0; i < count; ++i) {
        Component* c = go->ComponentAt(i);
        if (auto* l = dynamic_cast<ITriggerListener*>(c)) cache.listeners.push_back(Listener{c, l});
    }
    cache.edits = go->ComponentEdits();
    cache.built = true;
    return cache.listeners;
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

Shape SphereCollider::WorldShape() const {
    const SpherePlacement p = PlaceSphere(*this, *transform());
    return Shape::Sphere(p.centre, p.radius);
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
