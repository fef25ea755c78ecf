/*
 * One shared State holds everything the static methods work on. Load and Show only queue an entry
 * with a frame count; Poll, run once per frame, counts the entries down and calls the callbacks
 * set for their kind, so results arrive on later frames. The revenue callback is the exception and
 * runs inside Show. Initialize must come before Load, and a show uses up its unit's readiness, so
 * the unit has to be loaded again before the next one.
 */
#include "sdk/Ads.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "sdk/SdkScript.h"
#include "ui/Widget.h"

namespace sdk {

namespace {

struct PendingLoad {
    AdUnitKind kind = AdUnitKind::Rewarded;
    std::string unitId;
    int framesLeft = 0;
    bool fails = false;
};

struct OpenShow {
    AdUnitKind kind = AdUnitKind::Rewarded;
    std::string unitId;
    AdAnswer answer = AdAnswer::Complete;
    int framesLeft = 0;
    double endsAt = 0.0;
};

struct Unit {
    bool ready = false;
};

// The two forced values live differently long: forcedAnswer applies to every show until a reset,
// while forcedRewardedReady is used up by the next rewarded show.
struct State {
    std::string sdkKey;
    bool initialized = false;
    int starts = 0;
    int shows = 0;
    int debugger = 0;
    bool hold = false;
    std::optional<AdAnswer> forcedAnswer;
    std::optional<bool> forcedRewardedReady;
    AdUnitCallbacks callbacks[2];
    // Ready state by kind and unit id.
    std::vector<std::pair<std::pair<AdUnitKind, std::string>, Unit>> units;
    // Failures still to be dealt out, by kind. Initialize fills them in; at 0 or below, loads
    // succeed.
    int loadFailuresLeft[2] = {-1, -1};
    std::vector<PendingLoad> loads;
    std::vector<OpenShow> open;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::ui::Label> countdown;
};

State& St() {
    static State state;
    // The initializer of a local static runs once, so the reset hook and the per-frame Poll are
    // registered on first use of the state and not again after a Reset.
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { Ads::Reset(); });
        engine::Frame::AddPhaseHandler(engine::FramePhase::AppEvents, [] { Ads::Poll(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

int Index(AdUnitKind kind) {
    return kind == AdUnitKind::Rewarded ? 1 : 0;
}

// An unknown unit is added as not ready. The reference points into a vector that a later call may
// grow, so use it at once and do not keep it.
Unit& UnitOf(AdUnitKind kind, const std::string& unitId) {
    State& st = St();
    for (auto& [key, unit] : st.units)
        if (key.first == kind && key.second == unitId) return unit;
    st.units.push_back({{kind, unitId}, Unit{}});
    return st.units.back().second;
}

// Any word not listed here counts as an ad watched to its end.
AdAnswer AnswerOfWord(const std::string& word) {
    if (word == "skip") return AdAnswer::Skip;
    if (word == "display-fail") return AdAnswer::Fail;
    if (word == "double-reward") return AdAnswer::DoubleReward;
    if (word == "reward-after-hidden") return AdAnswer::RewardAfterHidden;
    return AdAnswer::Complete;
}

void ShowOverlay(bool show) {
    State& st = St();
    if (!show) {
        if (engine::GameObject* go = st.overlay.Get()) go->SetActive(false);
        return;
    }
    // The overlay is built on the first show and afterwards only switched on and off.
    if (!st.overlay) {
        engine::GameObject* root = engine::GameObject::Create(Ads::kOverlayName);
        root->layer = engine::LayerMask::UI;
        root->AddComponent<engine::ui::Root>();
        engine::GameObject* cam = engine::GameObject::Create("Camera", root->transform());
        cam->layer = engine::LayerMask::UI;
        // Above the popups, the screen lock and the loading gauge.
        cam->AddComponent<engine::Camera>()->depth = 1000.0f;
        cam->AddComponent<engine::ui::UICamera>();
        engine::GameObject* board = engine::GameObject::Create("Board", root->transform());
        board->layer = engine::LayerMask::UI;
        board->AddComponent<engine::ui::Panel>()->depth = 10000;
        auto* back = board->AddComponent<engine::ui::Sprite>();
        back->spriteName = "Ad_BG";
        back->SetDimensions(1080, 1920);
        // The ad takes every touch while it is up.
        board->AddComponent<engine::ui::TouchCollider>();
        engine::GameObject* label = engine::GameObject::Create("Countdown", board->transform());
        label->layer = engine::LayerMask::UI;
        auto* text = label->AddComponent<engine::ui::Label>();
        text->SetDimensions(600, 80);
        text->depth = 1;
        // The state keeps referring to this object across scenes, so a scene load must not destroy
        // it.
        engine::DontDestroyOnLoad(root);
        st.overlay = engine::Ref<engine::GameObject>(root);
        st.countdown = engine::Ref<engine::ui::Label>(text);
    }
    st.overlay->SetActive(true);
}

void UpdateCountdown() {
    State& st = St();
    engine::ui::Label* label = st.countdown.Get();
    if (!label || st.open.empty()) return;
    const double left = std::max(0.0, st.open.front().endsAt - engine::Time::unscaledTimeAsDouble());
    // Rounded up, so 2.1 seconds left reads "Ad 3" and 0 appears only when the time is up. With
    // several shows open, the oldest one is counted.
    label->SetText("Ad " + std::to_string(static_cast<int>(std::ceil(left))));
}

// Ends a show: the callbacks its answer makes, in the order a mediation SDK makes them.
void End(const OpenShow& show) {
    // A copy, because a callback may call SetCallbacks and would otherwise replace the function
    // that is running.
    const AdUnitCallbacks cb = St().callbacks[Index(show.kind)];
    const std::string& id = show.unitId;
    const bool rewarded = show.kind == AdUnitKind::Rewarded;
    // Interstitials get no reward call, whatever the answer says.
    auto reward = [&] {
        if (rewarded && cb.onRewardReceived) cb.onRewardReceived(id);
    };
    auto hidden = [&] {
        if (cb.onHidden) cb.onHidden(id);
    };
    switch (show.answer) {
        case AdAnswer::Complete:
            reward();
            hidden();
            break;
        case AdAnswer::DoubleReward:
            reward();
            reward();
            hidden();
            break;
        // The listener hears of the close while its reward is still to come, so it must not treat
        // the close as the final word.
        case AdAnswer::RewardAfterHidden:
            hidden();
            reward();
            break;
        case AdAnswer::Skip:
            hidden();
            break;
        case AdAnswer::Fail:
            if (cb.onDisplayFailed) cb.onDisplayFailed(id, Ads::kErrorDisplay);
            break;
    }
}

void CloseOverlayIfIdle() {
    if (St().open.empty()) ShowOverlay(false);
}

}  // namespace

void Ads::SetSdkKey(const std::string& key) {
    St().sdkKey = key;
}

const std::string& Ads::SdkKey() {
    return St().sdkKey;
}

void Ads::Initialize(const std::function<void(bool success)>& onReady) {
    State& st = St();
    // A repeated start counts again and also refills the load failures from the script.
    ++st.starts;
    st.initialized = true;
    const SdkScript& script = SdkScript::Current();
    st.loadFailuresLeft[Index(AdUnitKind::Rewarded)] = script.ads.rewardedLoadFailures;
    st.loadFailuresLeft[Index(AdUnitKind::Interstitial)] = script.ads.interstitialLoadFailures;
    // Called last, when the service already counts as initialized, so the callback may load units
    // straight away.
    if (onReady) onReady(true);
}

bool Ads::IsInitialized() {
    return St().initialized;
}

int Ads::InitializeCount() {
    return St().starts;
}

void Ads::SetCallbacks(AdUnitKind kind, AdUnitCallbacks callbacks) {
    St().callbacks[Index(kind)] = std::move(callbacks);
}

void Ads::Load(AdUnitKind kind, const std::string& unitId) {
    State& st = St();
    // A load asked for before the start is dropped without any callback.
    if (!st.initialized) return;
    int& failures = st.loadFailuresLeft[Index(kind)];
    // The outcome is fixed when the load is queued, not when it is delivered. With 2 failures
    // scripted, the first two loads of the kind fail and the third succeeds.
    const bool fails = failures > 0;
    if (fails) --failures;
    st.loads.push_back({kind, unitId, kLoadFrames, fails});
}

bool Ads::IsReady(AdUnitKind kind, const std::string& unitId) {
    State& st = St();
    if (kind == AdUnitKind::Rewarded && st.forcedRewardedReady) return *st.forcedRewardedReady;
    return st.initialized && UnitOf(kind, unitId).ready;
}

void Ads::Show(AdUnitKind kind, const std::string& unitId) {
    State& st = St();
    ++st.shows;
    OpenShow show;
    show.kind = kind;
    show.unitId = unitId;
    // Readiness must be read before it is cleared below, or every show would fail.
    if (!IsReady(kind, unitId)) {
        show.answer = AdAnswer::Fail;
    } else if (st.forcedAnswer) {
        show.answer = *st.forcedAnswer;
    } else {
        // The first show takes word 0. Shows that failed or had a forced answer are counted too,
        // so they use up their place in the script.
        show.answer =
            AnswerOfWord(SdkScript::Nth(SdkScript::Current().ads.shows, static_cast<size_t>(st.shows - 1)));
    }
    UnitOf(kind, unitId).ready = false;
    if (kind == AdUnitKind::Rewarded && st.forcedRewardedReady) st.forcedRewardedReady.reset();
    const double seconds = std::max(0.0f, SdkScript::Current().ads.showSeconds);
    show.framesLeft = kAnswerFrames;
    show.endsAt = engine::Time::unscaledTimeAsDouble() + seconds;
    // A failed show brings up no overlay and earns no revenue, but is still queued, so its failure
    // arrives after kAnswerFrames like any other answer.
    if (show.answer != AdAnswer::Fail) {
        ShowOverlay(true);
        const AdUnitCallbacks& cb = st.callbacks[Index(kind)];
        if (cb.onRevenuePaid) {
            AdRevenueInfo info;
            info.revenue = 0.0;
            info.networkName = kNetworkName;
            info.adUnitIdentifier = unitId;
            info.adFormat = kind == AdUnitKind::Rewarded ? "REWARDED" : "INTER";
            cb.onRevenuePaid(unitId, info);
        }
    }
    st.open.push_back(std::move(show));
    // Sets the text now, so the overlay does not show an old count until the next Poll.
    UpdateCountdown();
}

// Asks the overlay, not the queue: a lone show that is about to fail counts in PendingCount but
// not here.
bool Ads::IsShowing() {
    const State& st = St();
    return st.overlay && st.overlay->activeSelf();
}

void Ads::ShowMediationDebugger() {
    ++St().debugger;
    engine::Debug::Log("Ads: mediation debugger opened");
}

int Ads::DebuggerCount() {
    return St().debugger;
}

bool Ads::IsRewardedAdReady() {
    State& st = St();
    if (st.forcedRewardedReady) return *st.forcedRewardedReady;
    if (!st.initialized) return false;
    for (const auto& [key, unit] : st.units)
        if (key.first == AdUnitKind::Rewarded && unit.ready) return true;
    return false;
}

void Ads::SetRewardedAdReady(bool ready) {
    St().forcedRewardedReady = ready;
}

void Ads::SetAnswer(AdAnswer answer) {
    St().forcedAnswer = answer;
}

void Ads::SetHoldAnswers(bool hold) {
    St().hold = hold;
}

void Ads::AnswerPending(AdAnswer answer) {
    State& st = St();
    // The list is emptied and the overlay closed before any callback runs. A callback that shows
    // another ad thus gets a fresh entry and overlay, untouched by this answer.
    std::vector<OpenShow> due = std::move(st.open);
    st.open.clear();
    CloseOverlayIfIdle();
    for (OpenShow& show : due) {
        show.answer = answer;
        End(show);
    }
}

int Ads::PendingCount() {
    return static_cast<int>(St().open.size());
}

int Ads::ShowCount() {
    return St().shows;
}

void Ads::Reset() {
    State& st = St();
    // The overlay outlives scenes and the state holds the reference to it, so it is destroyed
    // before the state is replaced. Key, callbacks and forced values go as well.
    if (engine::GameObject* go = st.overlay.Get()) engine::Destroy(go);
    st = State{};
}

void Ads::Poll() {
    State& st = St();
    // Loads first: each result runs after it has left the list, since a callback may load again.
    std::vector<PendingLoad> loadsDue;
    for (auto it = st.loads.begin(); it != st.loads.end();) {
        // With kLoadFrames at 1, a load is delivered by the next Poll after it was asked for.
        if (--it->framesLeft <= 0) {
            loadsDue.push_back(std::move(*it));
            it = st.loads.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingLoad& load : loadsDue) {
        const AdUnitCallbacks cb = St().callbacks[Index(load.kind)];
        if (load.fails) {
            if (cb.onLoadFailed) cb.onLoadFailed(load.unitId, kErrorNoFill);
        } else {
            // Set before the callback, so that IsReady already holds inside onLoaded.
            UnitOf(load.kind, load.unitId).ready = true;
            if (cb.onLoaded) cb.onLoaded(load.unitId);
        }
    }

    // Holding also stops the frame counts of open shows, while loads above are still delivered.
    if (st.hold) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    std::vector<OpenShow> showsDue;
    for (auto it = st.open.begin(); it != st.open.end();) {
        --it->framesLeft;
        const bool failed = it->answer == AdAnswer::Fail;
        // A displayed ad needs both its frames and its seconds: with 0 seconds it ends on the
        // third Poll, with 5 seconds once that time has passed. A failed one waits for its frames
        // only.
        if (it->framesLeft <= 0 && (failed || now >= it->endsAt)) {
            showsDue.push_back(std::move(*it));
            it = st.open.erase(it);
        } else {
            ++it;
        }
    }
    UpdateCountdown();
    CloseOverlayIfIdle();
    // Callbacks come last, after the overlay has been closed; closing it afterwards could
    // interfere with an ad that a callback has just shown.
    for (const OpenShow& show : showsDue) End(show);
}

}  // namespace sdk
