/*
 * Resolves paths to objects, reads what their components show, and turns a target into queued
 * touches at a screen point. The acting forms that take a path go through Check first, which hands
 * back an object only once it has a point to touch; they test that pointer, not the status, so a
 * Blocked or Missed target still gets its touch. The result tells what the hit test found before
 * the press, not what the handlers then did. Pick and PathOf count equal names in the same way and
 * must be changed together, or written paths stop reading back.
 */
#include "ui/Driver.h"

#include <cstdio>
#include <functional>
#include <limits>

#include "engine/core/Frame.h"
#include "engine/platform/Input.h"
#include "engine/values/NumberParse.h"
#include "ui/Controls.h"
#include "ui/EventSystem.h"
#include "ui/Widget.h"

namespace engine::ui {

namespace {

// One step of a path: the name to match and which of the equally named candidates to take. Without
// a bracketed number the index stays 0, so "Row" and "Row[0]" select the same object.
struct Segment {
    std::string name;
    int index = 0;
};

// Empty parts are kept: "A//B" gives three segments and "" gives one with an empty name, so the
// result has at least one entry.
std::vector<Segment> SplitPath(std::string_view path) {
    std::vector<Segment> out;
    size_t start = 0;
    // The bound includes size() so that a trailing slash still yields its empty last part: "A/"
    // gives "A" and "".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        Segment s;
        s.name = std::string(part);
        if (!part.empty() && part.back() == ']') {
            // The last bracket pair counts, so "Slot[a][2]" is the name "Slot[a]" with index 2.
            // The length test wants at least one character inside; "Row[]" stays a plain name.
            size_t open = part.rfind('[');
            if (open != std::string_view::npos && open + 2 <= part.size() - 1) {
                std::string_view digits = part.substr(open + 1, part.size() - open - 2);
                // Unsigned, so "[-1]" stays part of the name like any other text in brackets.
                const auto k = engine::ParseInteger<uint32_t>(digits);
                // The index is kept as an int, so a number beyond its range is left in the name
                // instead of wrapping to a negative index.
                if (k && *k <= static_cast<uint32_t>(std::numeric_limits<int>::max())) {
                    s.name = std::string(part.substr(0, open));
                    s.index = static_cast<int>(*k);
                }
            }
        }
        out.push_back(std::move(s));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

bool Counts(const GameObject* go, bool includeInactive) {
    return includeInactive || go->ActiveInHierarchy();
}

// Candidates that do not count take no number. With three siblings named Row, the first inactive,
// "Row[1]" is the third one by default but the second with includeInactive. Null when there are
// too few matches.
GameObject* Pick(const std::vector<GameObject*>& candidates, const Segment& s, bool includeInactive) {
    int k = 0;
    for (GameObject* go : candidates) {
        if (go->name != s.name || !Counts(go, includeInactive)) continue;
        if (k++ == s.index) return go;
    }
    return nullptr;
}

std::vector<GameObject*> ChildrenOf(const GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t : go->transform()->children()) out.push_back(t->gameObject());
    return out;
}

// Tests the direct children before going deeper, so a near match wins over one further down the
// same branch. The index counts within one parent: "Row[1]" needs two of them side by side, not
// one in each of two lists.
GameObject* FindBelow(GameObject* go, const Segment& s, bool includeInactive) {
    if (GameObject* hit = Pick(ChildrenOf(go), s, includeInactive)) return hit;
    for (GameObject* c : ChildrenOf(go))
        if (Counts(c, includeInactive))
            if (GameObject* hit = FindBelow(c, s, includeInactive)) return hit;
    return nullptr;
}

std::string Fixed2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// Works in both directions: a touch taken by a child of the target, or by a parent whose collider
// covers it, counts as reaching the target.
bool Related(const GameObject* a, const GameObject* b) {
    return a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform());
}

// The checks every tap form makes before touching anything.
TapResult Check(std::string_view path, GameObject*& out, Vector2& point) {
    // The out parameters are written only after the last early return, so until then the caller's
    // null pointer means that nothing may be touched.
    TapResult r;
    std::string p(path);
    GameObject* go = Driver::Find(path);
    if (!go) {
        // A second search with inactive objects included only tells a hidden target from a missing
        // one; the object it finds is not used.
        if (Driver::Find(path, true)) {
            r.status = TapStatus::Hidden;
            r.message = p + " is hidden (inactive)";
        } else {
            r.status = TapStatus::NotFound;
            r.message = p + " not found";
        }
        return r;
    }
    // Comes before the button test, so a button that is both transparent and disabled reports
    // Hidden.
    if (Widget* w = go->GetComponent<Widget>(); w && !w->IsVisible()) {
        r.status = TapStatus::Hidden;
        r.message = p + " is hidden (" + (w->enabled() ? "transparent" : "widget disabled") + ")";
        return r;
    }
    if (Button* b = go->GetComponent<Button>(); b && !b->isEnabled()) {
        r.status = TapStatus::Disabled;
        r.message = p + " is disabled";
        return r;
    }
    if (TouchCollider* c = go->GetComponent<TouchCollider>(); c && !c->enabled()) {
        r.status = TapStatus::Disabled;
        r.message = p + " is disabled (touch area off)";
        return r;
    }
    // Also empty when there is no collider or widget to take a centre from; that case ends as
    // Hidden too.
    auto sp = Driver::ScreenPoint(go);
    if (!sp) {
        r.status = TapStatus::Hidden;
        r.message = p + " is not drawn by any UI camera";
        return r;
    }
    UICamera* cam = UICamera::For(go);
    // Only the centre point is tested: a list item cut by the panel's edge passes while its centre
    // is still inside.
    if (Panel* panel = Panel::For(go->transform());
        panel && cam && !panel->IsVisible(cam->ScreenToWorld(*sp))) {
        r.status = TapStatus::Hidden;
        r.message = p + " is clipped out of its panel";
        return r;
    }
    // From here on the caller will touch, whatever status the hit test below gives.
    out = go;
    point = *sp;
    auto hit = EventSystem::HitTest(point);
    if (!hit) {
        r.status = TapStatus::Missed;
        r.message = p + ": nothing takes a touch there";
        return r;
    }
    r.hitPath = Driver::PathOf(hit->object.Get());
    if (Related(hit->object.Get(), go)) {
        r.status = TapStatus::Delivered;
        r.message = p + " tapped";
    } else {
        r.status = TapStatus::Blocked;
        r.message = p + " is blocked by " + r.hitPath;
    }
    return r;
}

}  // namespace

// Only the first name may lie at any depth; each later one must be a direct child of the object
// before it. The first match for a name is final: if a later step fails, no other object of the
// earlier name is tried.
GameObject* Driver::Find(std::string_view path, bool includeInactive) {
    std::vector<Segment> segs = SplitPath(path);
    if (segs.empty() || segs[0].name.empty()) return nullptr;
    std::vector<GameObject*> roots = EventSystem::Roots();
    GameObject* go = Pick(roots, segs[0], includeInactive);
    if (!go) {
        // A first name that is not a root is looked for anywhere below the roots.
        for (GameObject* r : roots) {
            if (!Counts(r, includeInactive)) continue;
            if ((go = FindBelow(r, segs[0], includeInactive))) break;
        }
    }
    for (size_t i = 1; go && i < segs.size(); ++i) go = Pick(ChildrenOf(go), segs[i], includeInactive);
    return go;
}

std::string Driver::PathOf(const GameObject* go, bool includeInactive) {
    return go ? PathOf(go, EventSystem::Roots(), includeInactive) : std::string();
}

// Walks from the object up to its root, putting each part in front. The number counts equally
// named siblings before it and is left out when 0, so the third active Row under List gives
// "List/Row[2]".
std::string Driver::PathOf(const GameObject* go, const std::vector<GameObject*>& roots,
                           bool includeInactive) {
    if (!go) return "";
    std::string path;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        std::vector<GameObject*> siblings = t->parent() ? ChildrenOf(t->parent()->gameObject()) : roots;
        // Decided level by level: an inactive object is numbered among all its siblings, while an
        // active ancestor above it is still numbered among the active ones unless includeInactive
        // is set.
        bool all = includeInactive || !g->ActiveInHierarchy();
        int k = 0;
        for (GameObject* s : siblings) {
            if (s == g) break;
            if (s->name == g->name && (all || s->ActiveInHierarchy())) ++k;
        }
        std::string part = k > 0 ? g->name + "[" + std::to_string(k) + "]" : g->name;
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

// The reading forms search inactive objects too, so an index here counts hidden siblings and may
// name another object than the same path does in Tap.
std::optional<std::string> Driver::Text(std::string_view path) {
    GameObject* go = Find(path, true);
    Label* l = go ? go->GetComponent<Label>() : nullptr;
    if (!l) return std::nullopt;
    return l->text();
}

// An object without a widget is visible as soon as it is active.
bool Driver::IsVisible(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return false;
    Widget* w = go->GetComponent<Widget>();
    return !w || w->IsVisible();
}

std::optional<std::string> Driver::SpriteName(std::string_view path) {
    GameObject* go = Find(path, true);
    Sprite* s = go ? go->GetComponent<Sprite>() : nullptr;
    if (!s) return std::nullopt;
    return s->spriteName;
}

std::optional<float> Driver::Fill(std::string_view path) {
    GameObject* go = Find(path, true);
    Sprite* s = go ? go->GetComponent<Sprite>() : nullptr;
    if (!s) return std::nullopt;
    return s->fillAmount();
}

// A bar wins when the object carries both a bar and a toggle.
std::optional<float> Driver::Value(std::string_view path) {
    GameObject* go = Find(path, true);
    if (!go) return std::nullopt;
    if (ProgressBar* p = go->GetComponent<ProgressBar>()) return p->value();
    if (Toggle* t = go->GetComponent<Toggle>()) return t->value() ? 1.0f : 0.0f;
    return std::nullopt;
}

std::optional<Vector2> Driver::ScreenPoint(const GameObject* go) {
    if (!go) return std::nullopt;
    UICamera* cam = UICamera::For(go);
    if (!cam) return std::nullopt;
    Rect r;
    // The object's own collider comes first, as that is the area HitTest checks; its widget is
    // next, and a collider further down serves plain containers.
    if (TouchCollider* c = go->GetComponent<TouchCollider>())
        r = c->WorldRect();
    else if (Widget* w = go->GetComponent<Widget>())
        r = w->WorldRect();
    else if (TouchCollider* below = go->GetComponentInChildren<TouchCollider>())
        r = below->WorldRect();
    else
        return std::nullopt;
    Vector2 c = r.center();
    return cam->WorldToScreen(Vector3(c.x, c.y, 0.0f));
}

// Press and release are queued at the same point, so there is no movement to make a drag. Without
// step nothing is delivered until the caller runs a frame.
TapResult Driver::Tap(std::string_view path, bool step) {
    GameObject* go = nullptr;
    Vector2 point;
    TapResult r = Check(path, go, point);
    if (!go) return r;
    Input::TouchDown(point);
    Input::TouchUp(point);
    if (step) Frame::Step();
    return r;
}

// On an early failure neither output is written, so callers must look at the status before using
// them.
TapResult Driver::Aim(std::string_view path, Vector2* screen, float* pixelsPerUnit) {
    GameObject* go = nullptr;
    Vector2 point;
    TapResult r = Check(path, go, point);
    if (!go) return r;
    if (screen) *screen = point;
    if (pixelsPerUnit) {
        UICamera* cam = UICamera::For(go);
        *pixelsPerUnit = cam ? cam->PixelsPerUnit() : 1.0f;
    }
    return r;
}

// The touch is queued even when nothing is hit. The path is written beforehand, since handlers may
// destroy the object.
TapResult Driver::TapAt(Vector2 screen, bool step) {
    TapResult r;
    if (auto hit = EventSystem::HitTest(screen)) {
        r.status = TapStatus::Delivered;
        r.hitPath = PathOf(hit->object.Get());
        r.message = r.hitPath + " tapped";
    } else {
        r.status = TapStatus::Missed;
        r.message = "nothing takes a touch there";
    }
    Input::TouchDown(screen);
    Input::TouchUp(screen);
    if (step) Frame::Step();
    return r;
}

// The release goes to the point computed at the start, even if the target has moved during the
// hold.
TapResult Driver::PressAndHold(std::string_view path, float seconds) {
    GameObject* go = nullptr;
    Vector2 point;
    TapResult r = Check(path, go, point);
    if (!go) return r;
    Input::TouchDown(point);
    Frame::RunSeconds(seconds);
    Input::TouchUp(point);
    Frame::Step();
    return r;
}

// Runs frames + 2 frames in all: one for the press, one for each move and one for the release, so
// 7 by default. A total movement within EventSystem::dragThreshold never becomes a drag and can
// end as a click.
TapResult Driver::Drag(std::string_view path, Vector2 delta, int frames) {
    GameObject* go = nullptr;
    Vector2 point;
    TapResult r = Check(path, go, point);
    if (!go) return r;
    UICamera* cam = UICamera::For(go);
    float ppu = cam ? cam->PixelsPerUnit() : 1.0f;
    frames = frames < 1 ? 1 : frames;
    Input::TouchDown(point);
    Frame::Step();
    Vector2 end = point;
    for (int i = 1; i <= frames; ++i) {
        // Measured from the start point each time, so rounding does not add up. With a delta of
        // 100 units, 2 pixels per unit and 5 frames, the offsets are 40, 80, 120, 160 and 200
        // pixels.
        end = point + delta * (ppu * static_cast<float>(i) / static_cast<float>(frames));
        Input::TouchMove(end);
        Frame::Step();
    }
    Input::TouchUp(end);
    Frame::Step();
    return r;
}

std::string Driver::Dump() {
    std::string out;
    // A std::function, because the lambda has to call itself by name. An inactive object ends its
    // whole branch, while an invisible widget only loses its own line and its children are still
    // walked.
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->ActiveInHierarchy()) return;
        if (Widget* w = go->GetComponent<Widget>(); w && w->IsVisible() && UICamera::For(go)) {
            std::string line = PathOf(go) + " " + EnumName(w->Kind());
            if (auto* l = dynamic_cast<Label*>(w)) {
                line += " \"" + l->plainText() + "\"";
            } else if (auto* s = dynamic_cast<Sprite*>(w)) {
                line += " sprite=" + s->spriteName;
                // A Filled sprite shows its fill even at 1.00; other sprites show it only when it
                // is below 1.
                if (s->type == SpriteType::Filled || s->fillAmount() < 1.0f)
                    line += " fill=" + Fixed2(s->fillAmount());
            } else if (auto* t = dynamic_cast<Texture*>(w)) {
                line += " texture=" + t->mainTexture;
            }
            if (Toggle* t = go->GetComponent<Toggle>()) line += t->value() ? " on" : " off";
            if (ProgressBar* p = go->GetComponent<ProgressBar>()) line += " value=" + Fixed2(p->value());
            if (Button* b = go->GetComponent<Button>(); b && !b->isEnabled()) line += " disabled";
            out += line + "\n";
        }
        for (Transform* c : go->transform()->children()) walk(c->gameObject());
    };
    for (GameObject* r : EventSystem::Roots()) walk(r);
    return out;
}

}  // namespace engine::ui
