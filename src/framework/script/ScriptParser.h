#pragma once
// The commands of a scripted run (--script FILE): one command a line, a line whose first word starts
// with "#" is a comment. A script is read and checked whole before the run starts, so a bad line is
// refused before any of it runs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/values/Enum.h"
#include "engine/values/Math.h"
#include "framework/popups/ePopupType.h"
#include "framework/startup/AppOptions.h"

// clang-format off
#define ScriptOp_LIST(X)                                                                                \
    X(Wait, 0) X(Frames, 1) X(Tap, 2) X(TapIfVisible, 3) X(Hold, 4) X(Drag, 5) X(Back, 6) X(Until, 7)   \
    X(ExpectText, 8) X(ExpectVisible, 9) X(ExpectHidden, 10) X(Clock, 11) X(Dump, 12) X(Screenshot, 13) \
    X(Quit, 14) X(KeyDown, 15) X(KeyUp, 16)
// clang-format on
STARHOLD_ENUM(ScriptOp, ScriptOp_LIST)

// One line of a script with its arguments; only the members of its command are set.
struct ScriptCommand {
    int line = 0;
    ScriptOp op = ScriptOp::Wait;
    // tap, tap?, hold, drag and the expectations: a driver path.
    std::string path;
    // expect-text: the rest of the line after the path, as --dump shows a label.
    std::string text;
    // wait, hold, until.
    double seconds = 0.0;
    // frames.
    int64_t frames = 0;
    // drag, in UI units.
    engine::Vector2 delta;
    // until TYPE[,TYPE...]: any of them on top of the popup stack.
    std::vector<ePopupType> popups;
    // until scene:NAME.
    std::string scene;
    // clock.
    AppClockStart clock;
    // screenshot.
    std::filesystem::path file;
    // key-down, key-up.
    engine::KeyCode key = engine::KeyCode::None;
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    // "script:LINE: ..." for the first bad line, or why the file could not be read; empty when good.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Why a screenshot may not be written to the file, or empty when it may (the --screenshot check).
using ScreenshotPathCheck = std::function<std::string(const std::filesystem::path&)>;

// The longest wait, hold or until a line may ask for (a year of game time), so that its frame count
// at the smallest step still fits in 64 bits.
inline constexpr double kMaxScriptSeconds = 365.0 * 24.0 * 3600.0;

// Every screenshot target is put through `checkScreenshot` when one is given.
ScriptParseResult ParseScript(std::string_view text, const ScreenshotPathCheck& checkScreenshot = {});
// Reads the file whole, then parses it.
ScriptParseResult LoadScript(const std::filesystem::path& file,
                             const ScreenshotPathCheck& checkScreenshot = {});

// The command list for --help and README: one "  word ARGS  what it does" line each.
std::string ScriptUsage();
