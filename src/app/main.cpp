// The starhold binary: parses the command line, prepares the data folder, the preference store, the
// device clock and the random streams, runs the frame loop (in a window where a display is present,
// else headless), pictures the last frame when asked, and quits cleanly.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "data/tables/AssetRoot.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "framework/script/ChapterRun.h"
#include "framework/script/ScriptRunner.h"
#include "framework/startup/AppOptions.h"
#include "framework/startup/StarholdBoot.h"
#include "view/Canvas.h"
#include "view/Window.h"

namespace {

void OnStopSignal(int) {
    engine::Device::Quit();
}

// A closed terminal ends the run as an interrupt does, with the quit save. A reader that went away
// (`--dump | head`) makes a failed write, not a kill, so the quit save still runs.
void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

// Headless runs read a fake device clock that the frame loop moves, so a run is a function of its inputs.
void StartClock(const AppOptions& options) {
    if (options.clock) {
        engine::DeviceClock::SetFake(ClockStartTime(*options.clock));
    } else {
        engine::DeviceClock::SetFake(engine::DeviceClock::Now());
    }
}

// A script or a battle run advances before each frame and may end the run.
void RunLoop(const AppOptions& options, ScriptRunner* script, ChapterRun* battle) {
    engine::Frame::UseFixedStep(options.step);
    auto budget = AppFrameBudget(options);
    // An endless run keeps pace with the wall clock; a bounded one (or a script) runs as fast as it can.
    auto next = std::chrono::steady_clock::now();
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.step));
    for (int64_t frame = 0; !engine::Device::IsQuitRequested(); ++frame) {
        if (budget && frame >= *budget) break;
        if (script && !script->Advance()) break;
        if (battle && !battle->Advance()) break;
        engine::Frame::Step();
        if (!budget && !script && !battle) {
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
}

// The window's loop: events, then one frame, which draws itself at its end. Without --step the frame
// time is measured (capped at 0.1 s); the loop keeps to at most 60 frames a second either way.
void RunWindowLoop(const AppOptions& options, engine::view::Window& window, ScriptRunner* script,
                   ChapterRun* battle) {
    if (options.stepGiven)
        engine::Frame::UseFixedStep(options.step);
    else
        engine::Frame::UseRealClock(0.1);
    const bool fixed = engine::Frame::IsFixedStep();
    // A measured step leaves --seconds to the clock below; --frames counts either way.
    const int64_t noBudget = -1;
    const int64_t budget = fixed || options.frames ? AppFrameBudget(options).value_or(noBudget) : noBudget;
    const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(fixed ? options.step : 1.0 / 60.0));
    auto next = std::chrono::steady_clock::now();
    for (int64_t frame = 0;; ++frame) {
        window.PumpEvents();
        if (engine::Device::IsQuitRequested()) break;
        if (budget != noBudget && frame >= budget) break;
        if (!fixed && options.seconds && frame > 0 &&
            engine::Time::unscaledTimeAsDouble() >= *options.seconds)
            break;
        if (script && !script->Advance()) break;
        if (battle && !battle->Advance()) break;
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
        std::filesystem::path dataDir;
        try {
            dataDir = engine::DataDir::Resolve(options.dataDir);
        } catch (const engine::StartupError& e) {
            std::fprintf(stderr, "starhold: %s\n", e.what());
            return 1;
        }
        std::string why = engine::view::CheckScreenshotPath(*options.screenshot, dataDir);
        if (!why.empty()) {
            std::fprintf(stderr, "starhold: cannot write the screenshot %s: %s\n",
                         options.screenshot->c_str(), why.c_str());
            return 1;
        }
    }

    // Read and checked whole before anything is made: a bad line is refused with exit 2. A script
    // drives a window as it drives a headless run.
    std::optional<ScriptRunner> script;
    if (options.script) {
        auto loaded = LoadScript(*options.script, [&](const std::filesystem::path& file) {
            return engine::view::CheckScreenshotPath(file, engine::DataDir::Resolve(options.dataDir));
        });
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            return 2;
        }
        ScriptRunner::Hooks hooks;
        hooks.screenshot = [](const std::filesystem::path& file) {
            std::string why;
            return engine::view::SaveScreenshot(file, &why) ? std::string() : why;
        };
        script.emplace(std::move(loaded.commands), !options.frames && !options.seconds, std::move(hooks));
    }

    // One asset folder for the whole run, refused before anything is stored.
    if (options.assets) AssetRoot::Set(*options.assets);
    if (std::string why = AssetRoot::Check(AssetRoot::Get()); !why.empty()) {
        std::fprintf(stderr, "starhold: %s is not an asset folder: %s\n", AssetRoot::Get().c_str(),
                     why.c_str());
        return 1;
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
    // A window's title shows a table asset that does not load in its error box; without one nobody
    // would read it, so the run ends here with the loader's one line, before any document is made.
    if (!window && !TableManager::Instance()) {
        engine::Prefs::Close();
        return 1;
    }

    StartClock(options);
    // A person at a window lives by the machine's calendar unless a start date is given.
    if (window && !options.clock) engine::DeviceClock::UseSystem();
    if (options.seed) {
        engine::Random::Gameplay().Seed(*options.seed);
        engine::Random::Cosmetic().Seed(*options.seed ^ 0x9E3779B9u);
        // The player token too, so one seed stores one document.
        engine::SeedGuidSource(*options.seed);
    }
    // A battle run plays past every tutorial and records none.
    StarholdBoot::settings.TutorialSkip = options.tutorialSkip || options.IsBattleRun();

    std::optional<ChapterRun> battle;
    if (options.IsBattleRun()) {
        // The offline ad stand-in answers every request, so a recorded battle plays the same on a
        // machine without a network as on one with it.
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ChapterRun::Plan plan;
        plan.chapter = options.chapter;
        if (options.dungeon)
            plan.dungeon = *options.dungeon == "gold" ? DLL_Datatables::eDungeonGroupType::DGT_Gold
                                                      : DLL_Datatables::eDungeonGroupType::DGT_Dia;
        plan.resume = options.resume;
        plan.quitAfterWave = options.quitAfterWave;
        plan.trace = options.trace;
        plan.seed = options.seed.value_or(0);
        plan.step = options.step;
        battle.emplace(std::move(plan));
    }

    StarholdBoot::Start();

    ScriptRunner* driver = script ? &*script : nullptr;
    ChapterRun* run = battle ? &*battle : nullptr;
    if (window)
        RunWindowLoop(options, *window, driver, run);
    else
        RunLoop(options, driver, run);
    if (script) script->Finish();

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
    // The trace's last line fingerprints the document as the quit stored it.
    if (battle) battle->Finish();
    engine::Prefs::Close();
    window.reset();
    // Routines that run for the whole process (the contents timer) end with the objects.
    engine::Engine::Reset();
    if (!saved || !pictured) return 1;
    if (battle && battle->exitCode() != 0) return battle->exitCode();
    return script ? script->exitCode() : 0;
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
