#include "engine/platform/Input.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"

namespace engine {

namespace {

struct Listener {
    int id;
    std::function<void(const TouchEvent&)> fn;
};

struct InputState {
    bool installed = false;
    bool backQueued = false;
    bool backDown = false;
    std::vector<TouchEvent> queued;
    std::vector<TouchEvent> frame;
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

InputState& State() {
    static InputState s;
    return s;
}

void TakeFrameInput() {
    InputState& s = State();
    s.backDown = s.backQueued;
    s.backQueued = false;
    s.frame = std::move(s.queued);
    s.queued.clear();
}

void DeliverTouches() {
    InputState& s = State();
    // A copy: a listener may queue touches for the next frame.
    const std::vector<TouchEvent> touches = s.frame;
    for (const TouchEvent& t : touches) {
        // A listener may add or remove listeners while it runs.
        const std::vector<Listener> listeners = s.listeners;
        for (const Listener& l : listeners)
            if (l.fn) l.fn(t);
    }
}

}  // namespace

void Input::Install() {
    InputState& s = State();
    if (s.installed) return;
    s.installed = true;
    Frame::AddPhaseHandler(FramePhase::Input, &TakeFrameInput);
    Frame::AddPhaseHandler(FramePhase::UiInput, &DeliverTouches);
    Engine::AddResetHook([] {
        InputState& st = State();
        st.backQueued = false;
        st.backDown = false;
        st.queued.clear();
        st.frame.clear();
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

void Input::QueueTouch(TouchPhase phase, Vector2 position, int fingerId) {
    Install();
    State().queued.push_back(TouchEvent{fingerId, phase, position});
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
    int id = s.nextListenerId++;
    s.listeners.push_back(Listener{id, std::move(listener)});
    return id;
}

void Input::RemoveTouchListener(int id) {
    auto& ls = State().listeners;
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->id == id) {
            ls.erase(it);
            return;
        }
    }
}

}  // namespace engine
