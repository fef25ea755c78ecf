// The starhold binary: parses the command line, prepares the data folder, the preference store, the
// device clock and the random streams, runs the frame loop and quits cleanly.
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "engine/DataDir.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/Frame.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "framework/AppOptions.h"

namespace {

void OnStopSignal(int) {
    engine::Device::Quit();
}

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The machine's offset east of UTC, in minutes, in force at that local reading.
int LocalOffsetMinutesAt(const AppClockStart& c) {
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    std::tm local{};
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Headless runs read a fake device clock that the frame loop moves, so a run is a function of its inputs.
void StartClock(const AppOptions& options) {
    if (options.clock) {
        const auto& c = *options.clock;
        int offset = c.offsetMinutes ? *c.offsetMinutes : LocalOffsetMinutesAt(c);
        engine::DeviceClock::SetFake(engine::DateTime::Local(c.year, c.month, c.day, c.hour, c.minute,
                                                             c.second, offset, c.millisecond));
    } else {
        engine::DeviceClock::SetFake(engine::DeviceClock::Now());
    }
}

// Frames for the budget given; none means until a quit is asked for.
std::optional<int64_t> FrameBudget(const AppOptions& options) {
    if (options.frames) return *options.frames;
    // A small tolerance so that 1/60 steps reach a whole number of seconds exactly.
    if (options.seconds) return static_cast<int64_t>(std::ceil(*options.seconds / options.step - 1e-9));
    return std::nullopt;
}

void RunLoop(const AppOptions& options) {
    engine::Frame::UseFixedStep(options.step);
    auto budget = FrameBudget(options);
    // An endless run keeps pace with the wall clock; a bounded one runs as fast as it can.
    auto next = std::chrono::steady_clock::now();
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.step));
    for (int64_t frame = 0; !engine::Device::IsQuitRequested(); ++frame) {
        if (budget && frame >= *budget) break;
        engine::Frame::Step();
        if (!budget) {
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
}

int Run(const AppOptions& options) {
    // Early, so that a stop during start-up still ends in the clean quit.
    InstallStopSignals();
    try {
        auto dataDir = engine::DataDir::Prepare(options.dataDir);
        engine::Prefs::Open(dataDir);
        engine::Device::Init(dataDir);
    } catch (const engine::StartupError& e) {
        std::fprintf(stderr, "starhold: %s\n", e.what());
        return 1;
    }
    if (!options.headless) std::fprintf(stderr, "starhold: this build has no window; running headless\n");

    StartClock(options);
    if (options.seed) {
        engine::Random::Gameplay().Seed(*options.seed);
        engine::Random::Cosmetic().Seed(*options.seed ^ 0x9E3779B9u);
    }

    RunLoop(options);

    // The clean quit: the app's quit events, then the store is flushed.
    engine::AppEvents::SendQuit();
    bool saved = engine::Prefs::Save();
    engine::Prefs::Close();
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = ParseAppOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "starhold: %s\n", e.what());
        return 1;
    }
}
