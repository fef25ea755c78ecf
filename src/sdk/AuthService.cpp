/*
 * Plays the sign-in service by deciding each answer when the call is made and queueing it as a
 * closure that Poll runs in the AppEvents frame phase. The script supplies the outcome, and one
 * shared state holds the user, the state-changed handler and the queue. A successful sign-in
 * changes the user only when its answer runs, just before the caller's callback. SignOut is the
 * exception to the queue: it changes the user and raises the handler inside the call.
 */
#include "sdk/AuthService.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "engine/values/NumberParse.h"
#include "sdk/SdkScript.h"

namespace sdk {

namespace {

struct State {
    std::function<void()> stateChanged;
    std::optional<AuthUser> user;
    std::vector<std::function<void()>> due;
};

State& St() {
    static State state;
    // A static initialiser runs once, so the hooks are registered on first use and Poll is not
    // added to the frame a second time.
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { AuthService::Reset(); });
        engine::Frame::AddPhaseHandler(engine::FramePhase::AppEvents, [] { AuthService::Poll(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

std::string Word(const char* call, const char* fallback) {
    const auto& games = SdkScript::Current().games;
    auto it = games.find(call);
    return it == games.end() ? fallback : it->second;
}

// Turns the script's word for a call into an ending without a value; the caller fills the value in
// on success. An unknown word such as "maybe" logs a warning and counts as ok.
AuthResult Scripted(const char* call) {
    AuthResult r;
    const std::string word = Word(call, "ok");
    if (word == "cancel") {
        r.cancelled = true;
    } else if (word == "fail") {
        r.faulted = true;
        r.message = std::string(call) + " failed";
    } else if (word != "ok") {
        engine::Debug::LogWarning(std::string("sdk.json: unknown answer \"") + word + "\" for " + call +
                                  "; ok is used");
    }
    return r;
}

void SetUser(std::optional<AuthUser> user) {
    State& st = St();
    // Compared before the move below, while both users are intact. Signing out when nobody is
    // signed in, or setting the same id again, raises nothing.
    const bool changed = st.user.has_value() != user.has_value() || (user && st.user->userId != user->userId);
    st.user = std::move(user);
    if (changed && st.stateChanged) {
        // Runs a copy, since the handler may call SetStateChanged and so replace the function that
        // is still executing.
        auto handler = st.stateChanged;
        handler();
    }
}

}  // namespace

void AuthService::CheckDependencies(std::function<void(int32_t status)> onDone) {
    const std::string word = Word("dependency", "0");
    // Text that is not a number falls back to 0, the same as no entry at all.
    const int32_t status = engine::ParseInt32(word).value_or(0);
    St().due.push_back([status, onDone = std::move(onDone)] {
        if (onDone) onDone(status);
    });
}

void AuthService::SetStateChanged(std::function<void()> handler) {
    St().stateChanged = std::move(handler);
}

std::optional<AuthUser> AuthService::CurrentUser() {
    return St().user;
}

void AuthService::SignInWithServerAuthCode(const std::string& code,
                                           std::function<void(const AuthResult&)> onDone) {
    AuthResult r = Scripted("signIn");
    // A scripted cancel or failure wins; the empty code is reported only when the script would
    // have let the sign-in succeed.
    if (!r.cancelled && !r.faulted && code.empty()) {
        r.faulted = true;
        r.message = "no server auth code";
    }
    if (!r.cancelled && !r.faulted) r.value = engine::NewGuidText();
    St().due.push_back([r, onDone = std::move(onDone)] {
        if (!r.cancelled && !r.faulted) SetUser(AuthUser{r.value});
        if (onDone) onDone(r);
    });
}

void AuthService::GetToken(bool forceRefresh, std::function<void(const AuthResult&)> onDone) {
    (void)forceRefresh;
    AuthResult r = Scripted("token");
    if (!r.cancelled && !r.faulted) r.value = engine::NewGuidText();
    St().due.push_back([r, onDone = std::move(onDone)] {
        if (onDone) onDone(r);
    });
}

void AuthService::SignOut() {
    SetUser(std::nullopt);
}

void AuthService::Reset() {
    // Queued answers are dropped with the rest, so their callbacks are not called.
    St() = State{};
}

void AuthService::Poll() {
    // The list is taken out first: an answer that makes another call adds to the fresh list, which
    // waits for the next Poll, and cannot disturb this loop.
    std::vector<std::function<void()>> due = std::move(St().due);
    St().due.clear();
    for (auto& answer : due) answer();
}

}  // namespace sdk
