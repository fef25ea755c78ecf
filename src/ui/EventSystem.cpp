/*
 * Turns touches from Input into calls on TouchReceiver components, finds the collider on top at a
 * screen point, lists the visible widgets in paint order and steps registered components. One
 * static state holds the current touch, its last position and the steppers, with objects kept as
 * Ref because handlers may destroy them at any call. Install hooks Deliver and Step in once;
 * AddStepper runs it by itself. HitTest and DrawList both rank by camera, panel depth, depth and
 * hierarchy order, and must stay in step so that what is painted on top also takes the touch.
 */
#include "ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/Driver.h"

namespace engine::ui {

// In screen pixels from where the touch began. The comparison is strict: a distance of exactly 5
// is still a tap.
float EventSystem::dragThreshold = 5.0f;

namespace {

// The touch being followed. The pressed object is chosen at the start and gets the later events
// even when the finger leaves it. start serves the drag threshold and last the step from one move
// to the next.
struct TouchState {
    bool down = false;
    int finger = 0;
    Ref<GameObject> pressed;
    Ref<UICamera> camera;
    Vector2 start;
    Vector2 last;
    bool dragging = false;
};

// The installed flag is not cleared by an engine reset, so the handlers are not registered a
// second time; the other fields start afresh.
struct SystemState {
    bool installed = false;
    TouchState touch;
    Vector2 position;
    std::vector<Ref<StepComponent>> steppers;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// files are set up.
SystemState& State() {
    static SystemState s;
    return s;
}

// Parents go before their children and siblings keep their order; the numbers of OrderMap rest on
// this walk.
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}

// Paths of the active objects, as Driver::PathOf writes them, in one walk.
void CollectPaths(const std::vector<GameObject*>& level, const std::string& prefix,
                  std::unordered_map<const GameObject*, std::string>& out) {
    // Counts names among these siblings only; each deeper level starts with its own empty map.
    std::unordered_map<std::string, int> seen;
    for (GameObject* go : level) {
        // Skipped before counting, so an inactive sibling uses up no number, and its whole branch
        // gets no paths.
        if (!go->ActiveInHierarchy()) continue;
        int k = seen[go->name]++;
        std::string part = k > 0 ? go->name + "[" + std::to_string(k) + "]" : go->name;
        std::string path = prefix.empty() ? part : prefix + "/" + part;
        std::vector<GameObject*> children;
        for (Transform* c : go->transform()->children()) children.push_back(c->gameObject());
        CollectPaths(children, path, out);
        // Stored after the recursion, because the children still need the path as their prefix and
        // the move empties it.
        out.emplace(go, std::move(path));
    }
}

// Numbers objects from 0, so a root A with a child B, followed by a root C, gives A 0, B 1 and C
// 2. A higher number means later, and so on top when the depths are equal.
std::unordered_map<const GameObject*, int> OrderMap(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> all;
    for (GameObject* r : roots) Collect(r, all);
    std::unordered_map<const GameObject*, int> order;
    for (size_t i = 0; i < all.size(); ++i) order[all[i]] = static_cast<int>(i);
    return order;
}

// Whether `a` comes before `b` in the walk OrderMap numbers, found from their two ancestor chains;
// nothing when either lies outside that walk (under a destroyed or template root), which only the
// map can number.
std::optional<bool> WalkedBefore(const GameObject* a, const GameObject* b) {
    auto chain = [](const GameObject* go) {
        std::vector<const Transform*> up;  // the object first, its root last
        for (const Transform* t = go->transform(); t; t = t->parent()) up.push_back(t);
        return up;
    };
    const std::vector<const Transform*> ca = chain(a), cb = chain(b);
    for (const Transform* root : {ca.back(), cb.back()}) {
        const GameObject* r = root->gameObject();
        if (r->IsDestroyed() || detail::World::SceneOf(r) == detail::World::kTemplateScene)
            return std::nullopt;
    }
    // Different roots follow the order of AllObjects, the same list that Roots filters, so
    // whichever turns up first comes first in the walk.
    if (ca.back() != cb.back()) {
        for (const auto& go : detail::AllObjects()) {
            if (go.get() == ca.back()->gameObject()) return true;
            if (go.get() == cb.back()->gameObject()) return false;
        }
        return std::nullopt;
    }
    // Down from the shared root to the deepest shared ancestor, ca[i] (== cb[j]).
    size_t i = ca.size() - 1, j = cb.size() - 1;
    // Compares one step ahead and stops at the last common ancestor. For chains x, p, root and y,
    // q, p, root, i ends at 1 and j at 2, both at p; the children of p are then searched for x and
    // q.
    while (i > 0 && j > 0 && ca[i - 1] == cb[j - 1]) {
        --i;
        --j;
    }
    // An ancestor is numbered before what lies below it. For the same object twice both indexes
    // are 0 and the answer is false.
    if (i == 0) return j != 0;  // a is b or an ancestor of it
    if (j == 0) return false;   // b is an ancestor of a
    for (const Transform* child : ca[i]->children()) {
        if (child == ca[i - 1]) return true;
        if (child == cb[j - 1]) return false;
    }
    return std::nullopt;
}

// Objects outside any panel rank as if in a panel of depth 0.
int PanelDepth(const GameObject* go) {
    Panel* p = Panel::For(go->transform());
    return p ? p->depth : 0;
}

// A collider without a widget of its own takes the depth of the highest widget below it.
int ColliderDepth(const GameObject* go) {
    if (Widget* w = go->GetComponent<Widget>()) return w->depth;
    // The flag is needed because depths may be negative: for widgets at -5 and -3 the result must
    // be -3, not the initial 0. With no widget at all it stays 0.
    bool any = false;
    int best = 0;
    for (Widget* w : go->GetComponentsInChildren<Widget>()) {
        if (!any || w->depth > best) best = w->depth;
        any = true;
    }
    return best;
}

// In component order, leaving out disabled and destroyed ones. The raw pointers hold only until a
// handler runs, which is why Send turns them into references first.
std::vector<TouchReceiver*> ReceiversOf(GameObject* go) {
    std::vector<TouchReceiver*> out;
    if (!go) return out;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->enabled() || c->IsDestroyed()) continue;
        if (auto* r = dynamic_cast<TouchReceiver*>(c)) out.push_back(r);
    }
    return out;
}

// Calls each receiver of the object, skipping any destroyed by an earlier one.
template <typename F>
void Send(GameObject* go, F&& f) {
    if (!go) return;
    // The list is fixed before the first call, so a receiver added by a handler does not get the
    // current event.
    std::vector<Ref<Component>> refs;
    for (TouchReceiver* r : ReceiversOf(go)) refs.emplace_back(dynamic_cast<Component*>(r));
    for (const Ref<Component>& ref : refs) {
        Component* c = ref.Get();
        // Checked again right before each call, as an earlier receiver may have disabled or
        // destroyed this one.
        if (!c || !c->enabled()) continue;
        f(*dynamic_cast<TouchReceiver*>(c));
    }
}

// The upright box around the projected corners, so a rotated widget gets a larger rectangle than
// itself. The first corner seeds all four limits; starting from 0 would stretch the box to the
// screen origin.
Rect ScreenRectOf(const UICamera* cam, const std::array<Vector3, 4>& corners) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 s = cam->WorldToScreen(corners[i]);
        if (i == 0 || s.x < x0) x0 = s.x;
        if (i == 0 || s.x > x1) x1 = s.x;
        if (i == 0 || s.y < y0) y0 = s.y;
        if (i == 0 || s.y > y1) y1 = s.y;
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Rectangles that do not meet give an empty one instead of a negative size: 0..10 and 20..30 along
// x become 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

// May be called any number of times; later calls do nothing.
void EventSystem::Install() {
    SystemState& s = State();
    if (s.installed) return;
    s.installed = true;
    Input::AddTouchListener(&EventSystem::Deliver);
    // Real time goes first and scaled time second, the order UiStep expects; both are floats, so a
    // swap would compile unnoticed.
    Frame::AddPhaseHandler(FramePhase::UiStep, [] { Step(Time::unscaledDeltaTime(), Time::deltaTime()); });
    // A reset drops the touch without sending a release and forgets the steppers, so components
    // from before it get no further calls.
    Engine::AddResetHook([] {
        SystemState& st = State();
        st.touch = TouchState{};
        st.steppers.clear();
        st.position = Vector2::zero();
    });
}

// Inactive roots are included, so callers filter by activity themselves. The order is that of
// AllObjects, which WalkedBefore relies on.
std::vector<GameObject*> EventSystem::Roots() {
    std::vector<GameObject*> roots;
    for (const auto& go : detail::AllObjects()) {
        if (go->IsDestroyed() || go->transform()->parent()) continue;
        if (detail::World::SceneOf(go.get()) == detail::World::kTemplateScene) continue;
        roots.push_back(go.get());
    }
    return roots;
}

// Numbers every object on each call; -1 when the object is not part of the walk.
int EventSystem::HierarchyOrder(const GameObject* go) {
    auto order = OrderMap(Roots());
    auto it = order.find(go);
    return it == order.end() ? -1 : it->second;
}

// Cameras are tried from the highest depth down, and the first with any hit decides: a collider
// under a lower camera loses whatever its panel or widget depth.
std::optional<HitInfo> EventSystem::HitTest(Vector2 screen) {
    // The hierarchy order only parts colliders level in panel and widget depth; the two are compared
    // along their ancestors rather than by numbering every object (the headless runs tap every frame).
    std::optional<std::unordered_map<const GameObject*, int>> order;
    // The full map is built at most once per test, and only when WalkedBefore gives no answer.
    auto orderOf = [&order](const GameObject* go) {
        if (!order) order = OrderMap(Roots());
        auto it = order->find(go);
        return it == order->end() ? 0 : it->second;
    };
    auto later = [&](const GameObject* go, const GameObject* than) {
        // The arguments are swapped on purpose: go is later exactly when the other one is walked
        // before it.
        if (std::optional<bool> before = WalkedBefore(than, go)) return *before;
        return orderOf(go) > orderOf(than);
    };
    std::vector<TouchCollider*> colliders = FindObjectsByType<TouchCollider>();
    const std::vector<UICamera*> all = FindObjectsByType<UICamera>();
    for (UICamera* cam : UICamera::ByDepthDescending()) {
        Vector3 world = cam->ScreenToWorld(screen);
        TouchCollider* best = nullptr;
        int bestPanel = 0, bestDepth = 0;
        for (TouchCollider* c : colliders) {
            GameObject* go = c->gameObject();
            // Each collider is tested only with the camera that For assigns to it, so it cannot be
            // hit through a second one.
            if (!c->enabled() || !cam->ReceivesEvents(go) || UICamera::For(go, all) != cam) continue;
            // A collider whose own widget is invisible lets the touch through to what lies behind;
            // one without a widget is still considered.
            if (Widget* w = go->GetComponent<Widget>(); w && !w->IsVisible()) continue;
            if (!c->ContainsWorld(world)) continue;
            // Parts clipped away by the panel take no touches, even though the collider reaches
            // there.
            if (Panel* p = Panel::For(go->transform()); p && !p->IsVisible(world)) continue;
            int pd = PanelDepth(go), wd = ColliderDepth(go);
            // Panel depth comes first, so panel 1 with depth 0 beats panel 0 with depth 50. When
            // both are equal the later object in the hierarchy wins, as it does in DrawList.
            if (!best || std::tie(pd, wd) > std::tie(bestPanel, bestDepth) ||
                (pd == bestPanel && wd == bestDepth && later(go, best->gameObject()))) {
                best = c;
                bestPanel = pd;
                bestDepth = wd;
            }
        }
        if (best)
            return HitInfo{Ref<GameObject>(best->gameObject()), Ref<TouchCollider>(best), Ref<UICamera>(cam),
                           world};
    }
    return std::nullopt;
}

// Items come back to front: drawing them in this order puts the last one on top.
std::vector<DrawItem> EventSystem::DrawList() {
    const std::vector<GameObject*> roots = Roots();
    auto order = OrderMap(roots);
    std::unordered_map<const GameObject*, std::string> paths;
    CollectPaths(roots, "", paths);
    const std::vector<UICamera*> all = FindObjectsByType<UICamera>();
    std::vector<UICamera*> cams = UICamera::ByDepthDescending();
    // HitTest needs the top camera first, painting needs it last.
    std::reverse(cams.begin(), cams.end());
    struct Entry {
        Widget* w;
        UICamera* cam;
        float camDepth;
        int camIndex;
        int panelDepth;
        int depth;
        int order;
    };
    std::vector<Entry> entries;
    std::vector<Widget*> widgets = FindObjectsByType<Widget>();
    for (Widget* w : widgets) {
        if (!w->IsVisible()) continue;
        UICamera* cam = UICamera::For(w->gameObject(), all);
        if (!cam) continue;
        int camIndex = static_cast<int>(std::find(cams.begin(), cams.end(), cam) - cams.begin());
        // A camera missing from the ordered list yields an index equal to its size; its widgets
        // are not drawn.
        if (camIndex >= static_cast<int>(cams.size())) continue;
        entries.push_back(Entry{w, cam, cam->depth(), camIndex, PanelDepth(w->gameObject()), w->depth,
                                order[w->gameObject()]});
    }
    // Sorts by the camera's place in the list, not its depth, so two cameras of equal depth do not
    // mix their widgets. The hierarchy order settles ties between objects, since std::sort does
    // not keep equal entries in place.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.camIndex, a.panelDepth, a.depth, a.order) <
               std::tie(b.camIndex, b.panelDepth, b.depth, b.order);
    });
    std::vector<DrawItem> items;
    std::unordered_map<const Panel*, int> panelIndex;
    for (const Entry& e : entries) {
        Widget* w = e.w;
        DrawItem d;
        d.widget = Ref<Widget>(w);
        d.path = paths[w->gameObject()];
        d.kind = w->Kind();
        d.screenRect = ScreenRectOf(e.cam, w->WorldCorners());
        d.color = w->FinalColor();
        d.cameraDepth = e.camDepth;
        d.panelDepth = e.panelDepth;
        d.depth = e.depth;
        bool hidden = false;
        // Each clipping panel up the chain narrows the area further: an outer 0..100 and an inner
        // 50..150 leave 50..100.
        for (Panel* p = w->panel(); p; p = p->parentPanel()) {
            if (!p->HasClip()) continue;
            Rect local = p->LocalViewRect();
            const Transform* pt = p->transform();
            // The view rectangle is in the panel's own space, so its corners go through the
            // panel's transform before projection. A rotated panel clips to the box around it.
            Rect clip = ScreenRectOf(e.cam, {pt->TransformPoint(Vector3(local.xMin(), local.yMin(), 0.0f)),
                                             pt->TransformPoint(Vector3(local.xMin(), local.yMax(), 0.0f)),
                                             pt->TransformPoint(Vector3(local.xMax(), local.yMax(), 0.0f)),
                                             pt->TransformPoint(Vector3(local.xMax(), local.yMin(), 0.0f))});
            d.clipRect = d.clipped ? Intersect(d.clipRect, clip) : clip;
            d.clipped = true;
        }
        // Dropped before a queue number is handed out, so widgets outside their clip leave no gaps
        // in the panel's numbering.
        if (d.clipped && !d.clipRect.Overlaps(d.screenRect)) hidden = true;
        if (hidden) continue;
        if (Panel* p = w->panel()) {
            int& idx = panelIndex[p];
            // With a start of 100 the panel's drawn widgets get 100, 101, 102 and so on; with
            // explicitRenderQueue they all share 100.
            d.renderQueue = p->explicitRenderQueue ? p->startingRenderQueue : p->startingRenderQueue + idx;
            ++idx;
        }
        if (auto* l = dynamic_cast<Label*>(w)) {
            d.text = l->plainText();
            d.runs = l->Runs();
            // The final alpha divided by the label's own leaves the fade that comes from outside:
            // 0.25 over 0.5 scales the runs by 0.5. The lower bound avoids dividing by zero for a
            // label with alpha 0.
            for (TextRun& r : d.runs) r.color.a *= d.color.a / std::max(l->color.a, 1e-6f);
            d.fontSize = l->fontSize;
            d.alignment = l->alignment;
            d.gradient = l->applyGradient;
            d.gradientTop = l->gradientTop;
            d.gradientBottom = l->gradientBottom;
            d.effect = l->effectStyle;
            d.effectColor = l->effectColor;
        } else if (auto* s = dynamic_cast<Sprite*>(w)) {
            d.atlas = s->atlas;
            d.spriteName = s->spriteName;
            d.spriteType = s->type;
            d.fillDirection = s->fillDirection;
            d.fill = s->fillAmount();
            d.invertFill = s->invert;
        } else if (auto* t = dynamic_cast<Texture*>(w)) {
            d.texture = t->mainTexture;
        }
        items.push_back(std::move(d));
    }
    return items;
}

void EventSystem::Deliver(const TouchEvent& touch) {
    SystemState& s = State();
    TouchState& t = s.touch;
    // One touch at a time: other fingers are ignored while it is down.
    if (t.down && touch.fingerId != t.finger) return;
    // Set after the finger test, so an ignored finger does not move the reported position.
    s.position = touch.position;
    switch (touch.phase) {
        case TouchPhase::Began: {
            t = TouchState{};
            t.down = true;
            t.finger = touch.fingerId;
            t.start = t.last = touch.position;
            // A touch that hits nothing still counts as down: other fingers stay ignored, and its
            // later events reach no one.
            if (auto hit = HitTest(touch.position)) {
                t.pressed = hit->object;
                t.camera = hit->camera;
            }
            Send(t.pressed.Get(), [](TouchReceiver& r) { r.OnTouchPress(true); });
            break;
        }
        case TouchPhase::Moved: {
            if (!t.down) break;
            Vector2 delta = touch.position - t.last;
            t.last = touch.position;
            GameObject* go = t.pressed.Get();
            if (!go) break;
            if (!t.dragging) {
                // Measured from the start, so slow small moves add up until they cross the
                // threshold.
                if ((touch.position - t.start).magnitude() <= dragThreshold) break;
                t.dragging = true;
                // The first drag event covers the whole way from the start, so the travel below
                // the threshold is not lost: moves of 3 and then 4 pixels report 7 at once.
                delta = touch.position - t.start;
                Send(go, [](TouchReceiver& r) { r.OnTouchDragStart(); });
            }
            // Receivers get UI units: 30 pixels at 2 pixels per unit arrive as 15. Pixels pass
            // unchanged if the camera is gone.
            float ppu = t.camera ? t.camera->PixelsPerUnit() : 1.0f;
            Vector2 units = delta / ppu;
            // The object is read again because a drag start handler may have destroyed it.
            Send(t.pressed.Get(), [units](TouchReceiver& r) { r.OnTouchDrag(units); });
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (!t.down) break;
            // The state is copied and cleared before any handler runs, so handlers already see no
            // pressed object and no drag, and the clearing cannot wipe out a touch begun from
            // inside one.
            TouchState done = t;
            t = TouchState{};
            GameObject* go = done.pressed.Get();
            if (!go) break;
            if (done.dragging) Send(go, [](TouchReceiver& r) { r.OnTouchDragEnd(); });
            Send(done.pressed.Get(), [](TouchReceiver& r) { r.OnTouchPress(false); });
            // The order is drag end, release, click. A canceled or dragged touch gives no click,
            // and the hit test runs after the release handlers: if one of them covers or moves the
            // object, the click is lost.
            if (touch.phase == TouchPhase::Ended && !done.dragging) {
                auto hit = HitTest(touch.position);
                if (hit && hit->object.Get() == done.pressed.Get())
                    Send(done.pressed.Get(), [](TouchReceiver& r) { r.OnTouchClick(); });
            }
            break;
        }
        case TouchPhase::Stationary:
            // A finger that stays put sends nothing.
            break;
    }
}

// Null between touches, when the touch hit nothing, and when the object has been destroyed since.
GameObject* EventSystem::PressedObject() {
    return State().touch.pressed.Get();
}
bool EventSystem::IsDragging() {
    return State().touch.dragging;
}
// Keeps the last position after the finger lifts, until the next touch or a reset.
Vector2 EventSystem::TouchPosition() {
    return State().position;
}

// Uses the camera that took the press; otherwise the topmost one, and without any camera the plain
// pixel position at z 0.
Vector3 EventSystem::TouchWorldPoint() {
    SystemState& s = State();
    if (UICamera* cam = s.touch.camera.Get()) return cam->ScreenToWorld(s.position);
    auto cams = UICamera::ByDepthDescending();
    return cams.empty() ? Vector3(s.position.x, s.position.y, 0.0f) : cams.front()->ScreenToWorld(s.position);
}

// No check for duplicates: a component added twice steps twice a frame, and RemoveStepper takes
// out one entry per call.
void EventSystem::AddStepper(StepComponent* c) {
    Install();
    State().steppers.emplace_back(c);
}

void EventSystem::RemoveStepper(StepComponent* c) {
    auto& list = State().steppers;
    // Every pooled number and gauge leaves the list when it goes back: a live stepper is found by its
    // handle's identity, without reading each listed one's slot.
    const Ref<StepComponent> target(c);
    // Comparing handles works only if the one made from c leads back to c. For null the slower
    // test removes the first entry whose object is gone.
    const bool live = c && target.Get() == c;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (live ? *it == target : it->Get() == c) {
            list.erase(it);
            return;
        }
    }
}

void EventSystem::Step(float realDelta, float scaledDelta) {
    auto& list = State().steppers;
    // Entries of destroyed components are cleared here, so a component that goes away without
    // RemoveStepper does not stay listed.
    std::erase_if(list, [](const Ref<StepComponent>& r) { return !r; });
    // A copy: a step may start or stop steppers (its own included).
    const std::vector<Ref<StepComponent>> snapshot = list;
    for (const Ref<StepComponent>& r : snapshot) {
        StepComponent* c = r.Get();
        // Tested just before each step, since an earlier one may have destroyed or disabled it. A
        // component removed from the list during the loop but still enabled gets this last step;
        // one added during it starts next frame.
        if (c && c->isActiveAndEnabled()) c->UiStep(realDelta, scaledDelta);
    }
}

}  // namespace engine::ui
