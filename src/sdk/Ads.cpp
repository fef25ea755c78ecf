#include "sdk/Ads.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"

namespace sdk {

namespace {

struct Request {
    int framesLeft = 0;
    AdAnswer answer = AdAnswer::Complete;
    std::function<void(AdAnswer)> onDone;
};

struct State {
    bool initialized = false;
    bool adTakenAway = false;
    bool hold = false;
    AdAnswer answer = AdAnswer::Complete;
    int starts = 0;
    int shows = 0;
    std::vector<Request> pending;
};

State& St() {
    static State state;
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { Ads::Reset(); });
        engine::Frame::AddPhaseHandler(engine::FramePhase::AppEvents, [] { Ads::Poll(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

// Callbacks may show again or reset: each runs after its request has left the list.
void Deliver(std::vector<Request> due) {
    for (Request& r : due)
        if (r.onDone) r.onDone(r.answer);
}

}  // namespace

void Ads::Initialize(const std::function<void(bool success)>& onDone) {
    State& st = St();
    ++st.starts;
    st.initialized = true;
    if (onDone) onDone(true);
}

bool Ads::IsInitialized() {
    return St().initialized;
}

int Ads::InitializeCount() {
    return St().starts;
}

bool Ads::IsRewardedAdReady() {
    const State& st = St();
    return st.initialized && !st.adTakenAway;
}

void Ads::SetRewardedAdReady(bool ready) {
    St().adTakenAway = !ready;
}

void Ads::ShowRewarded(std::function<void(AdAnswer answer)> onDone) {
    State& st = St();
    ++st.shows;
    st.pending.push_back(Request{kAnswerFrames, st.answer, std::move(onDone)});
}

void Ads::SetAnswer(AdAnswer answer) {
    St().answer = answer;
}

void Ads::SetHoldAnswers(bool hold) {
    St().hold = hold;
}

void Ads::AnswerPending(AdAnswer answer) {
    std::vector<Request> due = std::move(St().pending);
    St().pending.clear();
    for (Request& r : due) r.answer = answer;
    Deliver(std::move(due));
}

int Ads::PendingCount() {
    return static_cast<int>(St().pending.size());
}

int Ads::ShowCount() {
    return St().shows;
}

void Ads::Reset() {
    St() = State();
}

void Ads::Poll() {
    State& st = St();
    if (st.hold || st.pending.empty()) return;
    std::vector<Request> due;
    std::vector<Request> waiting;
    for (Request& r : st.pending) {
        if (--r.framesLeft <= 0)
            due.push_back(std::move(r));
        else
            waiting.push_back(std::move(r));
    }
    st.pending = std::move(waiting);
    Deliver(std::move(due));
}

}  // namespace sdk
