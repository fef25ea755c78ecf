#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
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
        if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) on_[c->slot_] = on ? 1 : 0;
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
    // Whether a pair whose bounds overlap counts as a contact at this step.
    bool Contact(const Pair& pair) const {
        const Placed& a = placed_[pair.slotA];
        const Placed& b = placed_[pair.slotB];
        // Two spheres touching where the step ends, the common case, is tested here.
        if (!a.box && !b.box) {
            const Vec3 d = a.centre - b.centre;
            const float r = a.radius + b.radius;
            if (Dot(d, d) <= r * r) return true;
        }
        return Meets(pair, a, b, !a.box && !b.box);
    }
    // Contact past the test of two spheres touching (`spheresApart`: both are spheres and that test
    // failed). Kept out of line so the loop over the candidates stays small.
    [[gnu::noinline]] bool Meets(const Pair& pair, const Placed& a, const Placed& b, bool spheresApart) const;
    // The pair of the live colliders of these ranks (earlier < later).
    Pair PairOf(uint32_t earlier, uint32_t later) const {
        const uint32_t i = rankSlots_[earlier], j = rankSlots_[later];
        const Placed& a = placed_[i];
        const Placed& b = placed_[j];
        return Pair{a.serial, b.serial, i, j, a.generation, b.generation};
    }
    // Puts in partners_ the later colliders whose bounds meet the one of rank `r` this step, by rank;
    // returns how many.
    uint32_t FindPartners(uint32_t r);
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
    // A contact of live colliders of these ranks that the last step did not carry over.
    void Enter(uint32_t earlier, uint32_t later);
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
    // Those with a listener and those without, apart: one without has partners only among the first.
    struct Group {
        std::vector<Aabb> bounds;
        std::vector<uint32_t> ranks;
        std::vector<uint8_t> flags;
        physics::BroadPhase broad;
        bool Later(uint32_t r) const { return !ranks.empty() && ranks.back() > r; }
        void Add(const physics::Aabb& b, uint32_t rank, uint8_t f) {
            bounds.push_back(b);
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
    for (Group* g : {&heard_, &unheard_}) {
        g->bounds.clear();
        g->ranks.clear();
        g->flags.clear();
    }
    if (crowded_) slotRanks_.assign(colliders_.size(), kNoRank);
    uint32_t count = 0;
    size_t kept = 0;
    for (size_t e = 0; e < n; ++e) {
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
            known_[i] = 0;
        }
        p.motion = known_[i] ? shape.centre - p.centre : Vec3{};
        p.centre = shape.centre;
        known_[i] = 1;
        const physics::Aabb bounds = physics::SweptBounds(shape, p.motion);
        const uint8_t flags = static_cast<uint8_t>((c->isTrigger ? kTrigger : 0) | (p.listens ? kHeard : 0));
        packedBounds_[count] = bounds;
        rankSlots_[count] = i;
        packedFlags_[count] = flags;
        rankSerials_[count] = p.serial;
        if (crowded_) {
            slotRanks_[i] = count;
            (p.listens ? heard_ : unheard_).Add(bounds, count, flags);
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
            g->broad.Update(g->bounds.data(), g->ranks.data(), g->flags.data(), g->ranks.size(),
                            kTrigger | kHeard, true);
        partners_.resize(count);
        partnerBits_.assign(count / 64 + 1, 0);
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

uint32_t PhysicsWorld::FindPartners(uint32_t r) {
    const uint8_t own = packedFlags_[r];
    uint32_t* out = partners_.data();
    // Ranks go in increasing order into each group: one whose last is not later than r has none.
    size_t n = 0;
    if (heard_.Later(r)) n = heard_.broad.CollectTouching(packedBounds_[r], r, own, out);
    if ((own & kHeard) && unheard_.Later(r))
        n += unheard_.broad.CollectTouching(packedBounds_[r], r, own, out + n);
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
    for (size_t a = 0; a < previous_.size(); ++a) previousArmed_[a] = StillArmed(previous_[a]) ? 1 : 0;
    next_.clear();
    const size_t pn = previous_.size();
    const uint32_t ranks = static_cast<uint32_t>(rankSlots_.size());
    size_t a = 0;
    for (uint32_t r = 0; r <= ranks; ++r) {
        // The pairs of earlier sides that are not live now, then those of rank r.
        const uint64_t serial = r < ranks ? placed_[rankSlots_[r]].serial : UINT64_MAX;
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
    if (r < rankSlots_.size()) {
        if (Live(colliders_[rankSlots_[r]])) {
            cn = FindPartners(r);
            candidates_ += cn;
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
    for (size_t b = 0; b < cn; ++b) {
        const uint32_t later = partners_[b];
        const uint64_t serial = rankSerials_[later];
        for (; a < end && previous_[a].serialB < serial; ++a)
            if (previousArmed_[a]) DeliverPair(previous_[a], false);
        if (a == end || previous_[a].serialB != serial) {
            // Most are bullets already spent on an earlier contact: turned away before the call.
            if (on_[rankSlots_[later]]) Enter(r, later);
            continue;
        }
        const Pair& was = previous_[a];
        const Pair now = PairOf(r, later);
        if (was.genA == now.genA && was.genB == now.genB) {
            if (Contact(now))
                next_.push_back(now);  // still touching: nothing to report
            else if (previousArmed_[a])
                DeliverPair(was, false);
        } else if (previousArmed_[a] && !Contact(now)) {
            DeliverPair(was, false);
        } else {
            Enter(r, later);
        }
        ++a;
    }
    for (; a < end; ++a)
        if (previousArmed_[a]) DeliverPair(previous_[a], false);
}

void PhysicsWorld::Enter(uint32_t earlier, uint32_t later) {
    // An earlier handler of this step may have switched either side off (or destroyed it): the pair is
    // forgotten, and its test spared.
    const uint32_t i = rankSlots_[earlier], j = rankSlots_[later];
    if (!(on_[i] & on_[j]) || !Live(colliders_[i]) || !Live(colliders_[j])) return;
    const Pair p = PairOf(earlier, later);
    if (!Contact(p)) return;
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
    uint64_t edits = 0;  // the object's component edit count when the list was built
    bool built = false;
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
    // The list holds every component in order (destroyed ones are skipped at delivery), so it only
    // goes stale when a component joins or leaves.
    if (cache.built && cache.edits == go->ComponentEdits()) return cache.listeners;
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
