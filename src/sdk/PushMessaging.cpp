/*
 * Simulates a token request with a timer: Initialize notes a due time, and Poll, run in the
 * AppEvents frame phase, makes the token once that time has passed and hands it to the callback.
 * The shared state also holds the topics, a plain set that has no effect on delivery.
 */
#include "sdk/PushMessaging.h"

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/values/Format.h"
#include "sdk/SdkScript.h"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    bool pending = false;
    double dueAt = 0.0;
    std::string token;
    std::function<void(const std::string&)> onToken;
    std::set<std::string> topics;
};

State& St() {
    static State state;
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { PushMessaging::Reset(); });
        engine::Frame::AddPhaseHandler(engine::FramePhase::AppEvents, [] { PushMessaging::Poll(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

}  // namespace

void PushMessaging::Initialize(std::function<void(const std::string& token)> onToken) {
    State& st = St();
    // Replaced even when already initialised: a callback set while the token is pending receives
    // it, but one set after delivery is not called.
    st.onToken = std::move(onToken);
    if (st.initialized) return;
    st.initialized = true;
    const SdkScript::PushScript& script = SdkScript::Current().push;
    // "never": the service is up but no token ever comes (a device without the push service).
    st.pending = script.token != "never";
    // With 0.5 seconds scripted and a start at 10.0, the first Poll at or after 10.5 delivers. The
    // script is read once, here, so changing it later does not move the time.
    st.dueAt = engine::Time::realtimeSinceStartupAsDouble() + script.tokenSeconds;
}

bool PushMessaging::IsInitialized() {
    return St().initialized;
}

const std::string& PushMessaging::Token() {
    return St().token;
}

void PushMessaging::Subscribe(const std::string& topic) {
    St().topics.insert(topic);
}

void PushMessaging::Unsubscribe(const std::string& topic) {
    St().topics.erase(topic);
}

const std::set<std::string>& PushMessaging::Topics() {
    return St().topics;
}

void PushMessaging::Poll() {
    State& st = St();
    if (!st.pending || engine::Time::realtimeSinceStartupAsDouble() < st.dueAt) return;
    // Cleared before the callback so that one request delivers one token.
    st.pending = false;
    st.token = engine::NewGuidText();
    if (st.onToken) {
        // The callback may initialise again or reset; it must not run on a moved-from state.
        auto callback = st.onToken;
        callback(st.token);
    }
}

void PushMessaging::Reset() {
    // A token still pending is dropped, and the next Initialize starts a new wait.
    St() = State();
}

}  // namespace sdk
