#include "sdk/Ads.h"

#include "engine/core/Engine.h"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    int starts = 0;
};

State& St() {
    static State state;
    static const int resetHook = engine::Engine::AddResetHook([] { Ads::Reset(); });
    (void)resetHook;
    return state;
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
    return false;
}

void Ads::Reset() {
    St() = State();
}

}  // namespace sdk
