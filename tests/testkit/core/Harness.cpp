/*
 * Boots the engine with fixed time, clock and seeds, and undoes that when the harness is
 * destroyed. The constructor resets the engine before it applies the options, and the destructor
 * removes the phase handlers before it resets the engine again. Waiting is built on one loop that
 * steps a frame and then tests a condition; scene loading uses it too.
 */
#include "testkit/core/Harness.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Random.h"
#include "sdk/SdkScript.h"
#include "testkit/core/Process.h"

namespace testkit {

namespace {

Harness* g_current = nullptr;

void ResetEverything() {
    engine::Engine::Reset();
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    g_current = this;
    if (options_.quietLog) engine::Debug::SetEcho(false);
    ResetEverything();
    engine::Frame::UseFixedStep(options_.step);
    engine::DeviceClock::SetFake(options_.clock);
    engine::Random::Gameplay().Seed(options_.seed);
    // Both streams follow from the one seed option, yet the XOR gives the cosmetic stream a
    // different seed from the gameplay one.
    engine::Random::Cosmetic().Seed(options_.seed ^ 0x9E3779B9u);
    engine::Device::Reset();
    // Only a folder made here is deleted at the end; one passed in by the caller is kept.
    ownsDataDir_ = options_.dataDir.empty();
    dataDir_ = ownsDataDir_ ? MakeTempDir() : options_.dataDir;
    // If no temporary folder could be made the path is empty, and neither the data folder nor the
    // preferences are set up.
    if (!dataDir_.empty()) {
        engine::DataDir::Set(dataDir_);
        if (options_.openPrefs) engine::Prefs::Open(dataDir_);
    }
    // In-process tests see an ad end after a few frames, not after a player's seconds.
    sdk::SdkScript quickAds;
    quickAds.ads.showSeconds = 0.0f;
    sdk::SdkScript::Set(quickAds);
}

Harness::~Harness() {
    for (int id : handlers_) engine::Frame::RemovePhaseHandler(id);
    ResetEverything();
    // The preference store closes before its folder is removed below.
    if (engine::Prefs::IsOpen()) engine::Prefs::Close();
    engine::DataDir::Reset();
    engine::Device::Reset();
    engine::DeviceClock::UseSystem();
    if (ownsDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    if (options_.quietLog) engine::Debug::SetEcho(true);
    if (g_current == this) g_current = nullptr;
}

// The condition is not tested before the first frame, so one that already holds still costs a
// frame, and a maxFrames of 0 gives false.
bool Harness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        if (condition()) return true;
    }
    return false;
}

bool Harness::LoadScene(const std::string& name, int maxFrames) {
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(name);
    if (!op) return false;
    return RunUntil([&op] { return op->isDone(); }, maxFrames);
}

int Harness::OnPhase(engine::FramePhase phase, std::function<void()> handler) {
    int id = engine::Frame::AddPhaseHandler(phase, std::move(handler));
    handlers_.push_back(id);
    return id;
}

Harness* Harness::Current() {
    return g_current;
}

}  // namespace testkit
