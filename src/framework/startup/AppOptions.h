#pragma once
// The command line of the starhold binary, parsed without side effects.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DateTime;
}

// A local date-time given with --clock; without an offset the machine's local offset applies.
struct AppClockStart {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    std::optional<int32_t> offsetMinutes;
};

struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    double step = 1.0 / 60.0;
    bool stepGiven = false;
    std::optional<AppClockStart> clock;
    std::optional<uint32_t> seed;
    // A PNG picture of the last frame, written at exit (with or without a window).
    std::optional<std::filesystem::path> screenshot;
    // At exit print the active scene, the popup stack and the visible UI tree.
    bool dump = false;
    // Headless driver steps read from this file, one command a line.
    std::optional<std::filesystem::path> script;
    // The asset folder to load from in place of the default one.
    std::optional<std::filesystem::path> assets;
    // Every tutorial counts as done for this run (nothing is recorded).
    bool tutorialSkip = false;
    // A headless battle run: main chapter N, a daily dungeon at its selected stage, or the stored
    // chapter at its cached wave; at most one of the three.
    std::optional<int32_t> chapter;
    // "gold" or "dia".
    std::optional<std::string> dungeon;
    bool resume = false;
    // Quit as at app quit right after wave K's save.
    std::optional<int32_t> quitAfterWave;
    // Where the battle run writes its trace, one JSON object a line.
    std::optional<std::filesystem::path> trace;

    // One of --chapter, --dungeon, --resume was given.
    bool IsBattleRun() const { return chapter || dungeon || resume; }
};

struct AppOptionsResult {
    std::optional<AppOptions> options;  // none on error
    std::string error;                  // one line naming the option, when options is none
};

// The --step range: a longer step holds one frame (and a stop signal) for too long; a shorter one is
// no frame a device shows.
inline constexpr double kMinStepSeconds = 1e-6;
inline constexpr double kMaxStepSeconds = 1.0;

// argv without the program name. Accepts "--name value" and "--name=value".
AppOptionsResult ParseAppOptions(std::span<const std::string> args);
AppOptionsResult ParseAppOptions(int argc, const char* const* argv);

// Frames that --frames or --seconds ask for at the run's step; none means until a quit is asked for.
// Parsed options always give a count that fits.
std::optional<int64_t> AppFrameBudget(const AppOptions& options);

// "1/60", "0.02", "1e-2": a positive finite number of seconds.
std::optional<double> ParseStepSeconds(std::string_view text);
// "2026-12-18", "2026-12-18T02:03:04", "2026-12-18T02:03:04.5+09:00", "...Z".
std::optional<AppClockStart> ParseClockStart(std::string_view text);
// The device-clock reading of a --clock value (or a script's clock line); without an offset, the
// machine's offset in force at that local reading.
engine::DateTime ClockStartTime(const AppClockStart& clock);

// The --help text.
std::string AppUsage();
