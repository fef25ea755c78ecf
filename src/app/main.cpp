// The starhold binary: parses the command line, prepares the data folder, the preference store, the
// device clock and the random streams, runs the frame loop (in a window where a display is present,
// else headless), pictures the last frame when asked, and quits cleanly.
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/values/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/platform/Prefs.h"
#include "engine/values/Random.h"
#include "engine/core/Time.h"
#include "framework/startup/AppOptions.h"
#include "framework/startup/StarholdBoot.h"
#include "view/Canvas.h"
#include "view/Window.h"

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

// The window's loop: events, then one frame, which draws itself at its end. Without --step the frame
// time is measured (capped at 0.1 s); the loop keeps to at most 60 frames a second either way.
void RunWindowLoop(const AppOptions& options, engine::view::Window& window) {
    if (options.stepGiven)
        engine::Frame::UseFixedStep(options.step);
    else
        engine::Frame::UseRealClock(0.1);
    const bool fixed = engine::Frame::IsFixedStep();
    std::optional<int64_t> budget =
        options.frames ? options.frames : (fixed ? FrameBudget(options) : std::nullopt);
    const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(fixed ? options.step : 1.0 / 60.0));
    auto next = std::chrono::steady_clock::now();
    for (int64_t frame = 0;; ++frame) {
        window.PumpEvents();
        if (engine::Device::IsQuitRequested()) break;
        if (budget && frame >= *budget) break;
        if (!fixed && options.seconds && frame > 0 &&
            engine::Time::unscaledTimeAsDouble() >= *options.seconds)
            break;
        engine::Frame::Step();
        next += pace;
        auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > std::chrono::milliseconds(100))
            next = now;
    }
}

int Run(const AppOptions& options) {
    // Early, so that a stop during start-up still ends in the clean quit.
    InstallStopSignals();
    // Refused before anything is made, rather than after the run.
    if (options.screenshot) {
        std::string why = engine::view::CheckScreenshotPath(*options.screenshot);
        if (!why.empty()) {
            std::fprintf(stderr, "starhold: cannot write the screenshot %s: %s\n",
                         options.screenshot->c_str(), why.c_str());
            return 1;
        }
    }

    try {
        auto dataDir = engine::DataDir::Prepare(options.dataDir);
        engine::Prefs::Open(dataDir);
        engine::Device::Init(dataDir);
    } catch (const engine::StartupError& e) {
        std::fprintf(stderr, "starhold: %s\n", e.what());
        return 1;
    }
    std::unique_ptr<engine::view::Window> window;
    if (!options.headless) {
        std::string why = "no display";
        if (engine::view::DisplayPresent()) window = engine::view::Window::Open(&why);
        if (!window) std::fprintf(stderr, "starhold: %s; running headless\n", why.c_str());
    }

    StartClock(options);
    // A person at a window lives by the machine's calendar unless a start date is given.
    if (window && !options.clock) engine::DeviceClock::UseSystem();
    if (options.seed) {
        engine::Random::Gameplay().Seed(*options.seed);
        engine::Random::Cosmetic().Seed(*options.seed ^ 0x9E3779B9u);
    }

    StarholdBoot::Start();

    if (window)
        RunWindowLoop(options, *window);
    else
        RunLoop(options);

    // Before the quit events, so the picture is the frame last seen.
    bool pictured = true;
    if (options.screenshot) {
        std::string why;
        pictured = engine::view::SaveScreenshot(*options.screenshot, &why);
        if (!pictured) std::fprintf(stderr, "starhold: screenshot not written: %s\n", why.c_str());
    }

    if (options.dump) {
        std::fputs(StarholdBoot::Dump().c_str(), stdout);
        std::fflush(stdout);
    }

    // The clean quit: the app's quit events, then the store is flushed.
    engine::AppEvents::SendQuit();
    bool saved = engine::Prefs::Save();
    engine::Prefs::Close();
    window.reset();
    // Routines that run for the whole process (the contents timer) end with the objects.
    engine::Engine::Reset();
    return saved && pictured ? 0 : 1;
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
