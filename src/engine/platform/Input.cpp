/*
 * Collects touches, keys, buttons and pointer moves between frames and shows them to the game in
 * whole-frame steps. Touch events take two paths: each one goes to the listeners, and those from
 * the screen also feed the polled state. The Input phase takes over what was queued, and the
 * UiInput phase then delivers the touches to listeners. A polled change that would hide an earlier
 * one in the same frame waits for the next, so a quick tap is still seen as down and then up. All
 * of it lives in one state without a lock.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Listener {
    int id;
    std::function<void(const TouchEvent&)> fn;
};

// One change fed for the polled state.
struct Feed {
    enum class Kind { Touch, Key, Button, Pointer, ReleaseAll };
    Kind kind = Kind::Touch;
    // The finger, the key's code or the button.
    int id = 0;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

// The ids now held, plus those that went down or up in the current frame. down and up last one
// frame, while held lasts until a release.
struct HeldSet {
    std::vector<int> held;
    std::vector<int> down;
    std::vector<int> up;

    bool Has(const std::vector<int>& v, int id) const { return std::find(v.begin(), v.end(), id) != v.end(); }
    bool IsHeld(int id) const { return Has(held, id); }
    bool ChangedThisFrame(int id) const { return Has(down, id) || Has(up, id); }
    void Set(int id, bool on) {
        // Asking for the state an id already has changes nothing, so held never contains an id
        // twice.
        if (on == IsHeld(id)) return;
        if (on) {
            held.push_back(id);
            down.push_back(id);
        } else {
            std::erase(held, id);
            up.push_back(id);
        }
    }
    void NewFrame() {
        down.clear();
        up.clear();
    }
    void Clear() {
        held.clear();
        NewFrame();
    }
};

struct InputState {
    bool installed = false;
    bool backQueued = false;
    bool backDown = false;
    std::vector<TouchEvent> queued;
    std::vector<TouchEvent> frame;
    std::vector<Listener> listeners;
    int nextListenerId = 1;

    // Polled state: fed changes waiting for a frame, and what the current frame shows.
    std::vector<Feed> feeds;
    std::vector<Touch> touches;
    // Fingers that an event changed this frame.
    std::vector<int> touchedFingers;
    HeldSet keys;
    HeldSet buttons;
    Vector2 pointer;
    std::array<float, 2> axes{0.0f, 0.0f};

    // Drops the waiting feeds as well as the visible state, so nothing fed earlier can appear
    // afterwards.
    void ClearPolled() {
        feeds.clear();
        touches.clear();
        touchedFingers.clear();
        keys.Clear();
        buttons.Clear();
        pointer = Vector2();
        axes = {0.0f, 0.0f};
    }
};

InputState& State() {
    static InputState s;
    return s;
}

bool IsEnd(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// The pointer goes stale as soon as touches grows or shrinks, so it must not be kept past such a
// change.
Touch* FindTouch(InputState& s, int finger) {
    for (Touch& t : s.touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// Applies one finger change; false when it must wait for the next frame.
bool ApplyTouch(InputState& s, const Feed& f) {
    Touch* t = FindTouch(s, f.id);
    const bool changed =
        std::find(s.touchedFingers.begin(), s.touchedFingers.end(), f.id) != s.touchedFingers.end();
    if (f.phase == TouchPhase::Began) {
        // A finger lifted or moved this frame must show that first; its new press comes a frame
        // later.
        if (changed) return false;
        if (t) {
            // A second press of a finger never lifted starts that contact again.
            t->phase = TouchPhase::Began;
            t->position = f.position;
            t->deltaPosition = Vector2();
        } else {
            s.touches.push_back(Touch{f.id, TouchPhase::Began, f.position, Vector2()});
        }
    } else {
        // A move or lift of a finger that is not down (or lifted already) means nothing.
        if (!t || IsEnd(t->phase)) return true;
        // A press must be visible for one frame before its lift. A tap fed within one frame shows
        // Began, then Ended in the next frame, and is gone in the one after.
        if (IsEnd(f.phase) && changed && t->phase == TouchPhase::Began) return false;
        // Moves within a frame add up: from x 10 to 13 and then to 18 gives a delta of 3 + 5 = 8.
        // A finger that began this frame keeps the phase Began while its position follows.
        t->deltaPosition = t->deltaPosition + (f.position - t->position);
        t->position = f.position;
        if (IsEnd(f.phase))
            t->phase = f.phase;
        else if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
    }
    if (!changed) s.touchedFingers.push_back(f.id);
    return true;
}

// Lets an id change once per frame and returns false when the change must wait. Down, up and down
// fed together therefore show over three frames. Repeats of the current state, such as a key's
// auto-repeat, are used up without effect.
bool ApplyHeld(HeldSet& set, int id, bool down) {
    if (set.IsHeld(id) == down) return true;
    if (set.ChangedThisFrame(id)) return false;
    set.Set(id, down);
    return true;
}

float AxisTarget(const HeldSet& keys, KeyCode plus1, KeyCode plus2, KeyCode minus1, KeyCode minus2) {
    auto held = [&](KeyCode k) { return keys.IsHeld(static_cast<int>(k)); };
    const float plus = held(plus1) || held(plus2) ? 1.0f : 0.0f;
    const float minus = held(minus1) || held(minus2) ? 1.0f : 0.0f;
    // Opposite keys cancel out (1 - 1 = 0), and holding both keys for one direction still counts
    // as 1.
    return plus - minus;
}

// Starts a new polled frame: ages what the last one showed, applies the fed changes in order, then
// moves the axes.
void TakePolledInput(InputState& s) {
    // Touches that ended were visible for one full frame and go now. The rest count as stationary
    // until a feed says otherwise.
    std::erase_if(s.touches, [](const Touch& t) { return IsEnd(t.phase); });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    s.touchedFingers.clear();
    s.keys.NewFrame();
    s.buttons.NewFrame();

    // The list is moved out because process appends the changes that must wait to s.feeds while
    // the loop runs over this one.
    std::vector<Feed> feeds = std::move(s.feeds);
    s.feeds.clear();
    // Once one change of a finger, key or button waits, every later change of it waits too, so
    // their order holds.
    std::vector<std::pair<Feed::Kind, int>> waiting;
    // The kind is part of the match, since finger 0, button 0 and a key with code 0 are different
    // things.
    auto waits = [&](const Feed& f) {
        return std::find(waiting.begin(), waiting.end(), std::make_pair(f.kind, f.id)) != waiting.end();
    };
    auto defer = [&](const Feed& f) {
        s.feeds.push_back(f);
        if (!waits(f)) waiting.emplace_back(f.kind, f.id);
    };
    auto process = [&](const Feed& f) {
        // Put back without being tried: a later change could fit the current state by chance and
        // overtake the one before it.
        if (waits(f)) {
            s.feeds.push_back(f);
            return;
        }
        bool applied = true;
        switch (f.kind) {
            case Feed::Kind::Touch:
                applied = ApplyTouch(s, f);
                break;
            case Feed::Kind::Key:
                applied = ApplyHeld(s.keys, f.id, f.down);
                break;
            case Feed::Kind::Button:
                applied = ApplyHeld(s.buttons, f.id, f.down);
                break;
            case Feed::Kind::Pointer:
                s.pointer = f.position;
                break;
            case Feed::Kind::ReleaseAll:
                break;
        }
        if (!applied) defer(f);
    };
    for (const Feed& f : feeds) {
        if (f.kind != Feed::Kind::ReleaseAll) {
            process(f);
            continue;
        }
        // Held now or pressed by a change still waiting: either way it ends released.
        for (Feed::Kind kind : {Feed::Kind::Key, Feed::Kind::Button}) {
            // A copy, because each release applied below removes its id from the held list.
            // Fingers are not included, so ReleaseAll leaves touches as they are.
            std::vector<int> ids = kind == Feed::Kind::Key ? s.keys.held : s.buttons.held;
            for (const auto& [k, id] : waiting)
                if (k == kind && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            // These go through process like any other release. A key pressed this frame stays down
            // for the frame and is released in the next.
            for (int id : ids) process(Feed{kind, id, false, {}, {}});
        }
    }

    // Comes after the feeds, so a key pressed this frame already pulls its axis. The axes approach
    // their target by at most this step and do not jump to it.
    const float step = Input::kAxisRate * Time::unscaledDeltaTime();
    const float targets[2] = {
        AxisTarget(s.keys, KeyCode::D, KeyCode::ArrowRight, KeyCode::A, KeyCode::ArrowLeft),
        AxisTarget(s.keys, KeyCode::W, KeyCode::ArrowUp, KeyCode::S, KeyCode::ArrowDown)};
    for (size_t i = 0; i < 2; ++i) s.axes[i] = Mathf::MoveTowards(s.axes[i], targets[i], step);
}

void TakeFrameInput() {
    InputState& s = State();
    // The back press is visible for one frame, and several presses before a frame count as one.
    s.backDown = s.backQueued;
    s.backQueued = false;
    // Replaces the last frame's touches. The clear puts the moved-from vector into a known empty
    // state for the next events.
    s.frame = std::move(s.queued);
    s.queued.clear();
    TakePolledInput(s);
}

void DeliverTouches() {
    InputState& s = State();
    // A copy: a listener may queue touches for the next frame.
    const std::vector<TouchEvent> touches = s.frame;
    for (const TouchEvent& t : touches) {
        // A listener may add or remove listeners while it runs.
        const std::vector<Listener> listeners = s.listeners;
        // The list is copied afresh for each touch. A listener added during a call first hears the
        // next touch, and one removed during a call can still get the current touch.
        for (const Listener& l : listeners)
            if (l.fn) l.fn(t);
    }
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

}  // namespace

// Hooks the input into the frame phases once; later calls return at once. The methods that feed
// input call it themselves, so no separate set-up step is needed.
void Input::Install() {
    InputState& s = State();
    if (s.installed) return;
    s.installed = true;
    Frame::AddPhaseHandler(FramePhase::Input, &TakeFrameInput);
    Frame::AddPhaseHandler(FramePhase::UiInput, &DeliverTouches);
    // An engine reset clears the input but keeps the listeners, the id counter and the installed
    // flag, so registered listeners live on.
    Engine::AddResetHook([] {
        InputState& st = State();
        st.backQueued = false;
        st.backDown = false;
        st.queued.clear();
        st.frame.clear();
        st.ClearPolled();
    });
}

bool Input::GetBackKeyDown() {
    Install();
    return State().backDown;
}

void Input::PressBack() {
    Install();
    State().backQueued = true;
}

void Input::QueueTouch(TouchPhase phase, Vector2 position, int fingerId, TouchSource source) {
    Install();
    InputState& s = State();
    s.queued.push_back(TouchEvent{fingerId, phase, position, source});
    // Stationary is left out because ApplyTouch would show any phase that is not a press or lift
    // as Moved. Touches from other sources reach listeners but not touches().
    if (source == TouchSource::Screen && phase != TouchPhase::Stationary)
        s.feeds.push_back(Feed{Feed::Kind::Touch, fingerId, false, phase, position});
}

int Input::PendingTouchCount() {
    return static_cast<int>(State().queued.size());
}

const std::vector<TouchEvent>& Input::FrameTouches() {
    return State().frame;
}

int Input::AddTouchListener(std::function<void(const TouchEvent&)> listener) {
    Install();
    InputState& s = State();
    // Ids count up from 1 and a removed one is not handed out again, so an old id cannot remove a
    // newer listener.
    int id = s.nextListenerId++;
    s.listeners.push_back(Listener{id, std::move(listener)});
    return id;
}

// An id that is unknown or already removed does nothing.
void Input::RemoveTouchListener(int id) {
    auto& ls = State().listeners;
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->id == id) {
            ls.erase(it);
            return;
        }
    }
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttons.IsHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    const HeldSet& b = State().buttons;
    return ValidButton(button) && b.Has(b.down, button);
}

bool Input::GetMouseButtonUp(int button) {
    const HeldSet& b = State().buttons;
    return ValidButton(button) && b.Has(b.up, button);
}

Vector2 Input::mousePosition() {
    return State().pointer;
}

bool Input::GetKey(KeyCode key) {
    return State().keys.IsHeld(static_cast<int>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    const HeldSet& k = State().keys;
    // A back press also reads as Escape going down, but only here: GetKey and GetKeyUp see just
    // the key itself.
    return k.Has(k.down, static_cast<int>(key)) || (key == KeyCode::Escape && GetBackKeyDown());
}

bool Input::GetKeyUp(KeyCode key) {
    const HeldSet& k = State().keys;
    return k.Has(k.up, static_cast<int>(key));
}

float Input::GetAxis(KeyAxis axis) {
    // The index follows the order of the targets in TakePolledInput: 0 is horizontal, 1 is
    // vertical.
    const size_t i = axis == KeyAxis::Vertical ? 1 : 0;
    return State().axes[i];
}

void Input::SetKey(KeyCode key, bool down) {
    Install();
    if (key == KeyCode::None) return;
    State().feeds.push_back(Feed{Feed::Kind::Key, static_cast<int>(key), down, {}, {}});
}

void Input::SetMouseButton(int button, bool down) {
    Install();
    if (!ValidButton(button)) return;
    State().feeds.push_back(Feed{Feed::Kind::Button, button, down, {}, {}});
}

void Input::MoveMouse(Vector2 position) {
    Install();
    // Pointer moves never wait, so after several in one frame the last position is the one seen.
    State().feeds.push_back(Feed{Feed::Kind::Pointer, 0, false, {}, position});
}

void Input::ReleaseAll() {
    Install();
    // Queued in order with the other changes, so it does not cancel what is fed after it: a key
    // pressed again later goes down once its release has been shown.
    State().feeds.push_back(Feed{Feed::Kind::ReleaseAll, 0, false, {}, {}});
}

}  // namespace engine
