#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/PassLimits.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace detail {

namespace {

// Declared before the object list so that it outlives it at exit.
std::vector<uint32_t> g_freeSlots;
uint32_t g_pendingSlot = 0;

uint32_t AllocSlot() {
    if (!g_freeSlots.empty()) {
        uint32_t s = g_freeSlots.back();
        g_freeSlots.pop_back();
        return s;
    }
    g_slots.push_back({});
    return static_cast<uint32_t>(g_slots.size() - 1);
}

void FreeSlot(uint32_t slot) {
    g_slots[slot].ptr = nullptr;
    ++g_slots[slot].generation;
    g_freeSlots.push_back(slot);
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> World::objects;
std::vector<GameObject*> World::roots;
int World::activeScene = 1;
std::string World::activeSceneName;
int World::templateBuildDepth = 0;

namespace {

struct Deferred {
    Ref<Object> target;
    double due = 0.0;
};

struct State {
    std::vector<std::unique_ptr<Component>> graveyard;
    bool anyDead = false;
    uint64_t nextSeq = 1;
    int nextSceneId = 2;
    UpdateList updates{false};
    UpdateList lates{true};
    std::vector<Component*> startQueue;
    std::vector<Deferred> deferred;
    GameObject* holder = nullptr;
    // Started routines in the order they run, ids rising. A restart leaves a hole (no record) where it
    // stood, which FindTask reads as a released routine, until the next release closes it.
    struct TaskEntry {
        uint64_t id = 0;
        std::unique_ptr<RoutineTask> task;
    };
    std::vector<TaskEntry> tasks;
    uint64_t nextTaskId = 1;
    // Some task may have stopped or ended since the last release, so the next release walks the list.
    bool releaseDue = false;
    // Records of released tasks, kept for the next starts (routines start and end by the hundred a
    // frame in battle), and the release's own list, kept for its capacity.
    std::vector<std::unique_ptr<RoutineTask>> spareTasks;
    std::vector<std::unique_ptr<RoutineTask>> releasing;
};

State& S() {
    static State s;
    return s;
}

// A fresh record, from the kept ones when there are any.
std::unique_ptr<RoutineTask> NewTask(State& s) {
    if (s.spareTasks.empty()) return std::make_unique<RoutineTask>();
    std::unique_ptr<RoutineTask> task = std::move(s.spareTasks.back());
    s.spareTasks.pop_back();
    *task = RoutineTask();
    return task;
}

// A throwing callback is logged and skipped, as one faulty behaviour must not stop the frame.
template <typename F>
void Guarded(const Component* c, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ") + callback + " of '" + c->name() + "': " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Exception in ") + callback + " of '" + c->name() + "'");
    }
}

}  // namespace

uint32_t SlotOf(const Object* object) {
    return object->slot_;
}
uint32_t GenerationOf(const Object* object) {
    return object->generation_;
}

void RemapDuringClone(uint32_t& index, uint32_t& generation) {
    g_cloneMap->RemapSlot(index, generation);
}

const std::vector<std::unique_ptr<GameObject>>& AllObjects() {
    return World::objects;
}

bool IsTemplate(const GameObject* go) {
    return World::SceneOf(go) == World::kTemplateScene;
}

void WarnNotCopyable(const Component& source) {
    Debug::LogWarning("Instantiate: a component on '" + source.name() +
                      "' cannot be copied; its copy starts from defaults");
}

// ---------------------------------------------------------------- update lists

bool& UpdateList::Listed(Component* c) const {
    return late_ ? c->inLateList_ : c->inUpdateList_;
}

void UpdateList::Add(Component* c) {
    bool& listed = Listed(c);
    if (listed) return;
    listed = true;
    pending_.push_back({c->seq_, c});
}

void UpdateList::SortPending() {
    const size_t n = pending_.size();
    // Numbers are unique (a component is listed once), so any sort gives the one order.
    if (n < 64) {
        std::sort(pending_.begin(), pending_.end(),
                  [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
        return;
    }
    // The pooled objects woken between two frames come by the hundred in no useful order: a radix
    // sort on the numbers' spread takes no branch a comparison sort would mispredict.
    uint64_t lo = pending_[0].seq;
    uint64_t hi = lo;
    for (const Entry& e : pending_) {
        lo = std::min(lo, e.seq);
        hi = std::max(hi, e.seq);
    }
    const uint64_t spread = hi - lo;
    scratch_.resize(n);
    Entry* from = pending_.data();
    Entry* to = scratch_.data();
    for (unsigned shift = 0; shift < 64 && (spread >> shift) != 0; shift += 8) {
        size_t at[256] = {};
        for (size_t i = 0; i < n; ++i) ++at[((from[i].seq - lo) >> shift) & 0xFF];
        size_t sum = 0;
        for (size_t& a : at) {
            const size_t count = a;
            a = sum;
            sum += count;
        }
        for (size_t i = 0; i < n; ++i) to[at[((from[i].seq - lo) >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != pending_.data()) std::copy(from, from + n, pending_.data());
}

template <bool Late>
void UpdateList::Sweep(Entry* items, size_t& i, size_t& w, size_t n) {
    for (; i < n; ++i) {
        Component* c = items[i].c;
        if (c->updating_) {
            if constexpr (Late)
                c->LateUpdate();
            else
                c->Update();
            if (!(Late ? c->noLateUpdate_ : c->noUpdate_)) {
                items[w++] = items[i];
                continue;
            }
        }
        (Late ? c->inLateList_ : c->inUpdateList_) = false;
    }
}

void UpdateList::Run() {
    if (!pending_.empty()) {
        SortPending();
        const size_t old = items_.size();
        const size_t add = pending_.size();
        const bool after = old == 0 || items_[old - 1].seq < pending_[0].seq;
        items_.resize(old + add);
        if (after) {
            std::copy(pending_.begin(), pending_.end(), items_.begin() + static_cast<std::ptrdiff_t>(old));
        } else {
            // Merged from the back into the grown list: nothing is allocated, nothing moves twice.
            Entry* out = items_.data();
            const Entry* in = pending_.data();
            size_t i = old;
            size_t j = add;
            size_t k = old + add;
            while (j > 0) {
                if (i > 0 && in[j - 1].seq < out[i - 1].seq)
                    out[--k] = out[--i];
                else
                    out[--k] = in[--j];
            }
        }
        pending_.clear();
    }
    size_t w = 0;
    size_t i = 0;
    const size_t n = items_.size();
    Entry* items = items_.data();
    // The handler sits outside the loop so the loop itself stays a plain run of virtual calls; after a
    // throw the loop picks up at the next entry, keeping the one that threw.
    while (i < n) {
        try {
            if (late_)
                Sweep<true>(items, i, w, n);
            else
                Sweep<false>(items, i, w, n);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in ") + (late_ ? "LateUpdate" : "Update") + " of '" +
                            items[i].c->name() + "': " + e.what());
            items[w++] = items[i++];
        } catch (...) {
            Debug::LogError(std::string("Exception in ") + (late_ ? "LateUpdate" : "Update") + " of '" +
                            items[i].c->name() + "'");
            items[w++] = items[i++];
        }
    }
    items_.resize(w);
}

void UpdateList::Purge() {
    auto dead = [this](const Entry& e) {
        if (!e.c->IsDestroyed()) return false;
        Listed(e.c) = false;
        return true;
    };
    std::erase_if(items_, dead);
    std::erase_if(pending_, dead);
}

void UpdateList::Clear() {
    items_.clear();
    pending_.clear();
}

// ---------------------------------------------------------------- objects

Transform* World::MakeTransform(GameObject* go) {
    auto* t = new Transform();
    t->gameObject_ = go;
    t->seq_ = S().nextSeq++;
    t->noUpdate_ = true;
    t->noLateUpdate_ = true;
    go->transform_ = t;
    go->components_.emplace_back(t);
    ++go->componentEdits_;
    return t;
}

GameObject* World::TemplateHolder() {
    State& s = S();
    if (!s.holder) {
        auto* go = new GameObject("Templates");
        objects.emplace_back(go);
        MakeTransform(go);
        go->isHolder_ = true;
        go->activeSelf_ = false;
        go->activeInHierarchy_ = false;
        go->sceneId_ = kTemplateScene;
        s.holder = go;
    }
    return s.holder;
}

void World::Link(Transform* t, Transform* parent) {
    t->parent_ = parent;
    t->Touch();
    parent->children_.push_back(t);
}

void World::Unlink(Transform* t) {
    t->Touch();
    if (t->parent_) {
        // A child is listed once, so the search stops at it (a pool hands out its oldest idle object,
        // near the front of the pool root's long list).
        auto& siblings = t->parent_->children_;
        auto it = std::find(siblings.begin(), siblings.end(), t);
        if (it != siblings.end()) siblings.erase(it);
        t->parent_ = nullptr;
    } else {
        DetachRoot(t->gameObject());
    }
}

void World::AttachRoot(GameObject* go) {
    go->sceneId_ = activeScene;
    roots.push_back(go);
}

namespace {
// Where the last root to leave was listed: pooled shots mostly go back in the order they went out,
// each one from where the one before it left.
size_t g_lastRootLeft = 0;
}  // namespace

void World::DetachRoot(GameObject* go) {
    // A root is listed once, so a match at the remembered place is the one. Else the search runs from
    // the end, where the roots that came lately are.
    if (g_lastRootLeft < roots.size() && roots[g_lastRootLeft] == go) {
        roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(g_lastRootLeft));
        return;
    }
    auto it = std::find(roots.rbegin(), roots.rend(), go);
    if (it == roots.rend()) return;
    auto at = std::next(it).base();
    g_lastRootLeft = static_cast<size_t>(at - roots.begin());
    roots.erase(at);
}

GameObject* World::NewObject(std::string name, Transform* parent, bool attachAsRoot) {
    if (parent && parent->gameObject()->IsDestroyed()) parent = nullptr;
    if (!parent && templateBuildDepth > 0) parent = TemplateHolder()->transform();
    auto* go = new GameObject(std::move(name));
    objects.emplace_back(go);
    Transform* t = MakeTransform(go);
    if (parent) {
        Link(t, parent);
        go->activeInHierarchy_ = go->activeSelf_ && parent->gameObject()->activeInHierarchy_;
    } else if (attachAsRoot) {
        AttachRoot(go);
        go->activeInHierarchy_ = go->activeSelf_;
    }
    return go;
}

Component* World::Attach(GameObject* go, std::unique_ptr<Component> c, Component::Cloner cloner) {
    Component* raw = c.get();
    raw->gameObject_ = go;
    raw->cloner_ = cloner;
    raw->seq_ = S().nextSeq++;
    go->components_.push_back(std::move(c));
    ++go->componentEdits_;
    Refresh(raw);
    return raw;
}

void World::MarkUpdating(Component* c, bool on) {
    c->updating_ = on;
    if (!on) return;
    if (!c->noUpdate_) S().updates.Add(c);
    if (!c->noLateUpdate_) S().lates.Add(c);
}

void World::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    S().startQueue.push_back(c);
}

void World::Refresh(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || c == go->transform_) return;
    auto canLive = [&] { return go->activeInHierarchy_ && !go->destroying_ && !c->destroying_; };
    if (!c->awoken_ && canLive()) {
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    bool should = c->awoken_ && c->enabled_ && canLive();
    if (should && !c->live_) {
        c->live_ = true;
        if (c->started_)
            MarkUpdating(c, true);
        else
            QueueStart(c);
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!should && c->live_) {
        c->live_ = false;
        MarkUpdating(c, false);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void World::SetEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    Refresh(c);
}

void World::Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) Collect(child->gameObject(), out);
}

bool World::ShouldBeActive(const GameObject* go) {
    const Transform* parent = go->transform_->parent_;
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    return !go->isHolder_ && !go->IsDestroyed() && go->activeSelf_ && parentActive;
}

void World::RecomputeActive(GameObject* go, std::vector<GameObject*>& changed) {
    bool now = ShouldBeActive(go);
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    changed.push_back(go);
    for (Transform* child : go->transform_->children_) RecomputeActive(child->gameObject(), changed);
}

std::vector<Component*> World::Snapshot(GameObject* go) {
    std::vector<Component*> out;
    out.reserve(go->components_.size());
    for (auto& c : go->components_) out.push_back(c.get());
    return out;
}

namespace {

// Lists kept for ApplyActivation, one pair per nesting level (the callbacks it runs may activate other
// objects), so that the pooled objects switched on and off at every shot and hit allocate nothing.
struct ActivationScratch {
    std::vector<GameObject*> changed;
    std::vector<Component*> components;
};
size_t g_activationDepth = 0;

struct ActivationLevel {
    ActivationScratch& scratch;
    ActivationLevel() : scratch(Take()) {}
    ~ActivationLevel() { --g_activationDepth; }
    ActivationLevel(const ActivationLevel&) = delete;
    ActivationLevel& operator=(const ActivationLevel&) = delete;
    static ActivationScratch& Take() {
        // Never freed, so that it outlives every object at exit.
        static auto* levels = new std::vector<std::unique_ptr<ActivationScratch>>();
        if (levels->size() <= g_activationDepth) levels->push_back(std::make_unique<ActivationScratch>());
        ActivationScratch& s = *(*levels)[g_activationDepth++];
        s.changed.clear();
        return s;
    }
};

}  // namespace

void World::ApplyActivation(GameObject* go) {
    // Most calls change nothing (a switched-off object moving between parents, say).
    if (ShouldBeActive(go) == go->activeInHierarchy_) return;
    ActivationLevel level;
    std::vector<GameObject*>& changed = level.scratch.changed;
    std::vector<Component*>& components = level.scratch.components;
    RecomputeActive(go, changed);
    for (GameObject* o : changed) {
        if (o->IsDestroyed()) continue;
        components.clear();
        for (auto& c : o->components_) components.push_back(c.get());
        for (Component* c : components) {
            if (c->gameObject_ != o || c->IsDestroyed()) continue;
            // A callback may have switched the object back on: asked again for each component.
            if (o->activeInHierarchy_) {
                Refresh(c);
                continue;
            }
            // Deactivation, not a component disable, is what ends a host's routines.
            StopRoutines(c);
            // Refresh's answer for a component whose object is off, without its other questions.
            if (c == o->transform_ || !c->live_) continue;
            c->live_ = false;
            MarkUpdating(c, false);
            Guarded(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
}

void World::SetActive(GameObject* go, bool active) {
    if (go->IsDestroyed() || go->isHolder_ || go->activeSelf_ == active) return;
    go->activeSelf_ = active;
    if (go->destroying_) return;
    ApplyActivation(go);
}

void World::SetParent(Transform* t, Transform* parent, bool worldPositionStays) {
    GameObject* go = t->gameObject();
    // A dying tree is released as a whole; letting a part escape would leave it dangling.
    if (go->destroying_ || go->isHolder_ || parent == t->parent_) return;
    if (parent && (parent == t || parent->IsChildOf(t))) {
        Debug::LogError("SetParent: '" + go->name + "' cannot become a child of its own descendant");
        return;
    }
    if (parent && parent->gameObject()->IsDestroyed()) return;
    // The world placement is only read to keep it (pooled objects move under a parent keeping their
    // local one at every shot and hit).
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    if (worldPositionStays) {
        worldPos = t->position();
        worldRot = t->rotation();
        worldScale = t->lossyScale();
    }
    Unlink(t);
    if (parent)
        Link(t, parent);
    else
        AttachRoot(go);
    if (worldPositionStays) {
        if (parent) {
            t->localPosition_ = parent->InverseTransformPoint(worldPos);
            t->localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRot).normalized();
            Vector3 ps = parent->lossyScale();
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            t->localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            t->localPosition_ = worldPos;
            t->localRotation_ = worldRot;
            t->localScale_ = worldScale;
        }
        t->Touch();
    }
    if (!go->destroying_) ApplyActivation(go);
}

void World::SetKept(GameObject* root) {
    root->sceneId_ = kKeptScene;
}

int World::SceneOf(const GameObject* go) {
    const Transform* t = go->transform_;
    while (t->parent_) t = t->parent_;
    return t->gameObject()->sceneId_;
}

// ---------------------------------------------------------------- destruction

void World::DestroyComponent(Component* c) {
    if (c->destroying_ || c->IsDestroyed()) return;
    GameObject* go = c->gameObject_;
    if (go && c == go->transform_) {
        Debug::LogError("Destroy: a Transform cannot be removed from '" + go->name +
                        "'; destroy the object instead");
        return;
    }
    c->destroying_ = true;
    StopRoutines(c);
    if (c->live_) {
        c->live_ = false;
        MarkUpdating(c, false);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->updating_ = false;
    if (go) {
        auto& list = go->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                S().graveyard.push_back(std::move(*it));
                list.erase(it);
                ++go->componentEdits_;
                break;
            }
        }
    }
    c->destroyed_ = true;
    c->ReleaseSlot();
    S().anyDead = true;
}

void World::DestroyObject(GameObject* go) {
    if (go->destroying_ || go->IsDestroyed() || go->isHolder_) return;
    std::vector<GameObject*> all;
    // Callbacks may add children or components to the dying tree; they die with it.
    for (int pass = 0;; ++pass) {
        std::vector<GameObject*> fresh;
        std::vector<GameObject*> tree;
        Collect(go, tree);
        for (GameObject* o : tree)
            if (!o->destroying_) fresh.push_back(o);
        if (fresh.empty()) break;
        for (GameObject* o : fresh) o->destroying_ = true;
        if (pass == kMaxDestroyTreePasses) {
            // Still released with the tree below, so none outlives the parent it points to.
            ReportLimit("Destroy passes", std::to_string(fresh.size()) + " objects added to the dying \"" +
                                              go->name + "\" die without their callbacks");
            for (GameObject* o : fresh) {
                for (Component* c : Snapshot(o)) {
                    StopRoutines(c);
                    MarkUpdating(c, false);
                }
            }
            all.insert(all.end(), fresh.begin(), fresh.end());
            break;
        }
        for (GameObject* o : fresh) {
            for (Component* c : Snapshot(o)) {
                if (c->gameObject_ != o || c->destroying_) continue;
                StopRoutines(c);
                if (c->live_) {
                    c->live_ = false;
                    MarkUpdating(c, false);
                    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
                }
            }
        }
        for (GameObject* o : fresh) {
            for (Component* c : Snapshot(o)) {
                if (c->gameObject_ != o || c->destroying_) continue;
                c->destroying_ = true;
                StopRoutines(c);
                if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
                c->updating_ = false;
            }
        }
        all.insert(all.end(), fresh.begin(), fresh.end());
    }
    Unlink(go->transform_);
    for (GameObject* o : all) {
        for (auto& c : o->components_) {
            c->destroying_ = true;
            c->updating_ = false;
            c->live_ = false;
            c->destroyed_ = true;
            c->ReleaseSlot();
        }
        o->activeInHierarchy_ = false;
        o->destroyed_ = true;
        o->ReleaseSlot();
    }
    S().anyDead = true;
}

void World::DestroyNow(Object* o) {
    if (!o || o->IsDestroyed()) return;
    if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponent(c);
    else if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyObject(go);
}

void World::DestroyLater(Object* o, float delay) {
    if (!o || o->IsDestroyed()) return;
    double due = delay > 0.0f ? FrameScaledTime() + static_cast<double>(delay) : -1.0;
    S().deferred.push_back({Ref<Object>(o), due});
}

void World::RunDeferredDestroys() {
    State& s = S();
    const double now = FrameScaledTime();
    for (int pass = 0; !s.deferred.empty(); ++pass) {
        std::vector<Deferred> due;
        std::vector<Deferred> later;
        for (auto& d : s.deferred) {
            if (!d.target) continue;
            (d.due <= now + 1e-7 ? due : later).push_back(d);
        }
        if (due.empty()) {
            s.deferred = std::move(later);
            break;
        }
        if (pass == kMaxDeferredDestroyPasses) {
            ReportLimit("Deferred destroy passes",
                        std::to_string(due.size()) + " due destroys wait for the next frame");
            break;
        }
        s.deferred = std::move(later);
        for (auto& d : due) DestroyNow(d.target.Get());
    }
}

void World::ReleaseDead() {
    State& s = S();
    if (!s.anyDead) return;
    s.updates.Purge();
    s.lates.Purge();
    std::erase_if(s.startQueue, [](Component* c) { return c->IsDestroyed(); });
    ReleaseFinishedRoutines();
    s.graveyard.clear();
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& go) { return go->IsDestroyed(); });
    s.anyDead = false;
}

// ---------------------------------------------------------------- cloning

GameObject* World::Clone(const GameObject* source, Transform* parent, bool keepWorld, const Vector3* position,
                         const Quaternion* rotation) {
    if (!source || source->IsDestroyed()) return nullptr;
    if (parent && parent->gameObject()->IsDestroyed()) parent = nullptr;
    if (!parent && templateBuildDepth > 0) parent = TemplateHolder()->transform();

    std::vector<GameObject*> src;
    Collect(const_cast<GameObject*>(source), src);
    std::vector<GameObject*> dst(src.size(), nullptr);
    CloneMap map;
    for (size_t i = 0; i < src.size(); ++i) {
        const GameObject* s = src[i];
        auto* g = new GameObject(i == 0 ? s->name + "(Clone)" : s->name);
        objects.emplace_back(g);
        Transform* t = MakeTransform(g);
        g->tag = s->tag;
        g->layer = s->layer;
        g->activeSelf_ = i == 0 ? false : s->activeSelf_;
        g->activeInHierarchy_ = false;
        t->localPosition_ = s->transform_->localPosition_;
        t->localRotation_ = s->transform_->localRotation_;
        t->localScale_ = s->transform_->localScale_;
        t->Touch();
        if (i > 0) {
            Transform* sp = s->transform_->parent_;
            for (size_t k = 0; k < i; ++k)
                if (src[k]->transform_ == sp) Link(t, dst[k]->transform_);
        }
        dst[i] = g;
        map.Add(s->slot_, s->generation_, g->slot_, g->generation_);
        map.Add(s->transform_->slot_, s->transform_->generation_, t->slot_, t->generation_);
    }

    struct Pending {
        const Component* source;
        GameObject* target;
        uint32_t slot;
    };
    std::vector<Pending> pending;
    for (size_t i = 0; i < src.size(); ++i) {
        for (auto& c : src[i]->components_) {
            if (c.get() == src[i]->transform_ || c->destroying_) continue;
            uint32_t slot = AllocSlot();
            map.Add(c->slot_, c->generation_, slot, g_slots[slot].generation);
            pending.push_back({c.get(), dst[i], slot});
        }
    }

    std::vector<Component*> copies;
    g_cloneMap = &map;
    for (const Pending& p : pending) {
        if (!p.source->cloner_) {
            FreeSlot(p.slot);
            continue;
        }
        g_pendingSlot = p.slot;
        std::unique_ptr<Component> copy = p.source->cloner_(*p.source);
        g_pendingSlot = 0;
        copy->gameObject_ = p.target;
        copy->cloner_ = p.source->cloner_;
        copy->seq_ = S().nextSeq++;
        copies.push_back(copy.get());
        p.target->components_.push_back(std::move(copy));
        ++p.target->componentEdits_;
    }
    g_cloneMap = nullptr;
    for (Component* c : copies) c->RemapRefs(map);

    GameObject* root = dst[0];
    Transform* rt = root->transform_;
    if (parent) {
        Link(rt, parent);
    } else {
        AttachRoot(root);
        if (keepWorld) {
            rt->localPosition_ = source->transform_->position();
            rt->localRotation_ = source->transform_->rotation();
            rt->Touch();
        }
    }
    if (position) rt->SetPosition(*position);
    if (rotation) rt->SetRotation(*rotation);
    if (source->activeSelf_) SetActive(root, true);
    return root;
}

// ---------------------------------------------------------------- phases

void World::RunStartPhase() {
    State& s = S();
    for (int pass = 0; !s.startQueue.empty(); ++pass) {
        if (pass == kMaxStartPasses) {
            ReportLimit("Start passes",
                        std::to_string(s.startQueue.size()) + " components start in the next frame");
            break;
        }
        std::vector<Component*> batch;
        batch.swap(s.startQueue);
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Component* a, const Component* b) { return a->seq_ < b->seq_; });
        for (Component* c : batch) {
            c->startQueued_ = false;
            if (!c->live_ || c->started_ || c->destroying_) continue;
            c->started_ = true;
            MarkUpdating(c, true);
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
}

void World::RunUpdates() {
    S().updates.Run();
}
void World::RunLateUpdates() {
    S().lates.Run();
}

void World::SendAppEvent(const std::function<void(Component*)>& send) {
    std::vector<Component*> targets;
    for (auto& go : objects) {
        if (go->IsDestroyed() || !go->activeInHierarchy_) continue;
        for (auto& c : go->components_)
            if (c->live_) targets.push_back(c.get());
    }
    std::sort(targets.begin(), targets.end(),
              [](const Component* a, const Component* b) { return a->seq_ < b->seq_; });
    for (Component* c : targets)
        if (c->live_ && !c->destroying_) Guarded(c, "an app event", [&] { send(c); });
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component* host, Routine routine) {
    if (!routine.IsValid() || !host) return {};
    GameObject* go = host->gameObject_;
    if (host->destroying_ || host->IsDestroyed() || !go || !go->activeInHierarchy_) {
        Debug::LogWarning("StartCoroutine: '" + (go ? go->name : std::string("?")) +
                          "' is inactive, the routine does not run");
        return {};
    }
    State& s = S();
    Routine::Handle h = routine.Release();
    std::unique_ptr<RoutineTask> task = NewTask(s);
    RoutineTask* t = task.get();
    t->id = s.nextTaskId++;
    t->host = host;
    t->root = h;
    t->leaf = h;
    t->waitFrame = Time::frameCount();
    h.promise().task = t;
    t->slot = s.tasks.size();
    s.tasks.push_back({t->id, std::move(task)});
    host->routines_.push_back(t);
    t->running = true;
    t->leaf.resume();
    t->running = false;
    if (h.done()) t->done = true;
    if (t->done || t->stopped) s.releaseDue = true;
    return {t->id};
}

RoutineTask* World::FindTask(uint64_t id) {
    auto& tasks = S().tasks;
    auto it = std::lower_bound(tasks.begin(), tasks.end(), id,
                               [](const State::TaskEntry& e, uint64_t v) { return e.id < v; });
    return (it != tasks.end() && it->id == id) ? it->task.get() : nullptr;
}

RoutineHandle World::RestartElapsedWait(Component* host, RoutineHandle handle, float seconds) {
    if (!host || !handle) return {};
    GameObject* go = host->gameObject_;
    if (host->destroying_ || host->IsDestroyed() || !go || !go->activeInHierarchy_) return {};
    // The host lists exactly its unreleased tasks, as for StopRoutine.
    RoutineTask* t = nullptr;
    for (RoutineTask* hosted : host->routines_) {
        if (hosted->id != handle.id) continue;
        t = hosted;
        break;
    }
    // Only a wait in the body itself: a child's wait would leave the parent's state behind.
    if (!t || t->wait != WaitKind::Elapsed || t->running || t->stopped || t->done ||
        t->leaf.address() != t->root.address())
        return {};
    State& s = S();
    // The old place becomes a hole under the old id (a routine awaiting the old handle finds nothing, as
    // after a stop and release) until the next release; the record goes last under a new id, as a fresh
    // start would.
    std::unique_ptr<RoutineTask> record = std::move(s.tasks[t->slot].task);
    s.releaseDue = true;
    t->id = s.nextTaskId++;
    t->waitFrame = Time::frameCount();
    t->waitUntil = static_cast<double>(seconds);
    t->elapsed = 0.0f;
    t->elapsedLimit = seconds;
    t->slot = s.tasks.size();
    s.tasks.push_back({t->id, std::move(record)});
    return {t->id};
}

void World::StopRoutine(Component* host, RoutineHandle handle) {
    // The host lists exactly its unreleased tasks, mostly one or two: no search of every task.
    if (!host || !handle) return;
    for (RoutineTask* t : host->routines_) {
        if (t->id != handle.id) continue;
        t->stopped = true;
        S().releaseDue = true;
        return;
    }
}

void World::StopRoutines(Component* host) {
    if (host->routines_.empty()) return;
    for (RoutineTask* t : host->routines_) t->stopped = true;
    S().releaseDue = true;
}

void World::Suspend(Routine::Handle h, WaitKind kind, double until, const std::function<bool()>* predicate,
                    bool invert, uint64_t waitRoutine) {
    RoutineTask* t = h.promise().task;
    if (!t) {
        Debug::LogError("Routine: a wait outside a started routine never resumes");
        return;
    }
    t->leaf = h;
    t->wait = kind;
    t->waitFrame = Time::frameCount();
    t->waitUntil = until;
    t->predicate = predicate;
    t->invert = invert;
    t->waitRoutine = waitRoutine;
    if (kind == WaitKind::Elapsed) {
        t->elapsed = 0.0f;
        t->elapsedLimit = static_cast<float>(until);
    }
}

void World::ResumeRoutines() {
    State& s = S();
    const int64_t frame = Time::frameCount();
    const double now = FrameScaledTime();
    const double real = FrameRealTime();
    const size_t n = s.tasks.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = s.tasks[i].task.get();
        if (!t || t->stopped || t->done || t->running) continue;
        bool ready = false;
        switch (t->wait) {
            case WaitKind::None:
                break;
            case WaitKind::NextFrame:
                ready = frame > t->waitFrame;
                break;
            case WaitKind::Scaled:
                ready = frame > t->waitFrame && now + 1e-7 >= t->waitUntil;
                break;
            case WaitKind::Realtime:
                ready = frame > t->waitFrame && real + 1e-7 >= t->waitUntil;
                break;
            case WaitKind::Until:
                ready = frame > t->waitFrame && t->predicate && ((*t->predicate)() != t->invert);
                break;
            case WaitKind::Elapsed:
                // The sum the body's own loop would keep, added and tested once a frame.
                if (frame <= t->waitFrame) break;
                if (Time::timeScale() > 0.0f) t->elapsed += Time::deltaTime();
                ready = t->elapsed >= t->elapsedLimit;
                if (!ready) t->waitFrame = frame;
                break;
            case WaitKind::Routine: {
                RoutineTask* other = FindTask(t->waitRoutine);
                ready = !other || other->done || other->stopped;
                break;
            }
        }
        // The predicate may have stopped this routine or deactivated its host.
        if (!ready || t->stopped) continue;
        t->wait = WaitKind::None;
        t->running = true;
        t->leaf.resume();
        t->running = false;
        if (t->root.done()) t->done = true;
        // An exception inside the body stops it too.
        if (t->done || t->stopped) s.releaseDue = true;
    }
    ReleaseFinishedRoutines();
}

void World::ReleaseFinishedRoutines() {
    State& s = S();
    if (!s.releaseDue) return;
    s.releaseDue = false;
    // The kept list, unless a release inside a frame's destruction below has it.
    std::vector<std::unique_ptr<RoutineTask>> finished = std::move(s.releasing);
    finished.clear();
    // One pass takes the finished out and closes the gaps (holes and theirs), renumbering the places in
    // the same order: each record is read once.
    const size_t n = s.tasks.size();
    State::TaskEntry* tasks = s.tasks.data();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks[i].task.get();
        if (!t) continue;
        if (t->stopped || t->done) {
            if (!t->running) {
                finished.push_back(std::move(tasks[i].task));
                continue;
            }
            s.releaseDue = true;  // released once its body has suspended
        }
        t->slot = kept;
        if (i != kept) tasks[kept] = std::move(tasks[i]);
        ++kept;
    }
    if (kept == n) {
        s.releasing = std::move(finished);
        return;
    }
    s.tasks.resize(kept);
    // Each host's list lies apart in memory, reached through the host: the reads for the hosts a few
    // places ahead are started early, so that their waits overlap.
    const size_t released = finished.size();
    for (size_t i = 0; i < released; ++i) {
        if (i + 4 < released)
            if (const Component* ahead = finished[i + 4]->host) __builtin_prefetch(&ahead->routines_);
        if (i + 2 < released)
            if (const Component* ahead = finished[i + 2]->host) __builtin_prefetch(ahead->routines_.data());
        std::unique_ptr<RoutineTask>& t = finished[i];
        if (t->host) {
            std::vector<RoutineTask*>& hosted = t->host->routines_;
            auto it = std::find(hosted.begin(), hosted.end(), t.get());
            if (it != hosted.end()) hosted.erase(it);
        }
        // Frames go only now, well after the body suspended: a body that stopped its own host is safe.
        if (t->root) t->root.destroy();
    }
    for (auto& t : finished) s.spareTasks.push_back(std::move(t));
    finished.clear();
    s.releasing = std::move(finished);
}

// ---------------------------------------------------------------- reset

void World::Reset() {
    State& s = S();
    // A copy: each destroy unlinks its root.
    std::vector<GameObject*> all = roots;
    for (GameObject* go : all) DestroyNow(go);
    for (auto& e : s.tasks)
        if (e.task) e.task->stopped = true;
    for (auto& e : s.tasks)
        if (e.task) e.task->running = false;
    s.releaseDue = true;
    ReleaseFinishedRoutines();
    s.updates.Clear();
    s.lates.Clear();
    s.startQueue.clear();
    s.deferred.clear();
    s.graveyard.clear();
    objects.clear();
    roots.clear();
    s.holder = nullptr;
    s.anyDead = false;
    activeScene = 1;
    activeSceneName.clear();
    templateBuildDepth = 0;
}

}  // namespace detail

// ---------------------------------------------------------------- Object and CloneMap

Object::Object() {
    ClaimSlot();
}
Object::Object(const Object&) {
    ClaimSlot();
}
Object::~Object() {
    ReleaseSlot();
}

void Object::ClaimSlot() {
    if (detail::g_pendingSlot) {
        slot_ = detail::g_pendingSlot;
        detail::g_pendingSlot = 0;
    } else {
        slot_ = detail::AllocSlot();
    }
    detail::g_slots[slot_].ptr = this;
    generation_ = detail::g_slots[slot_].generation;
}

void Object::ReleaseSlot() {
    if (slot_ == 0 || slot_ >= detail::g_slots.size()) return;
    detail::ObjectSlot& s = detail::g_slots[slot_];
    if (s.ptr == this && s.generation == generation_) detail::FreeSlot(slot_);
}

Object* CloneMap::Find(const Object* source) const {
    if (!source) return nullptr;
    uint32_t index = detail::SlotOf(source);
    uint32_t generation = detail::GenerationOf(source);
    if (!RemapSlot(index, generation)) return nullptr;
    return detail::g_slots[index].ptr;
}

void CloneMap::Add(uint32_t sourceSlot, uint32_t sourceGeneration, uint32_t copySlot,
                   uint32_t copyGeneration) {
    entries_[sourceSlot] = {sourceGeneration, copySlot, copyGeneration};
}

bool CloneMap::RemapSlot(uint32_t& index, uint32_t& generation) const {
    auto it = entries_.find(index);
    if (it == entries_.end() || it->second.sourceGeneration != generation) return false;
    index = it->second.copySlot;
    generation = it->second.copyGeneration;
    return true;
}

void Destroy(Object* object, float delay) {
    detail::World::DestroyLater(object, delay);
}
void DestroyImmediate(Object* object) {
    detail::World::DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    Transform* t = go->transform();
    while (t->parent()) t = t->parent();
    GameObject* root = t->gameObject();
    if (detail::World::SceneOf(root) == detail::World::kTemplateScene) return;
    // Only roots carry a scene; keeping the root keeps the whole tree.
    detail::World::SetKept(root);
}

GameObject* Instantiate(const GameObject* source, Transform* parent) {
    return detail::World::Clone(source, parent, true, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, Transform* parent) {
    return detail::World::Clone(source, parent, true, &position, &rotation);
}

}  // namespace engine
