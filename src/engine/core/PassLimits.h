#pragma once
// The limits of the frame's passes. Each bounds a loop that code can feed from inside itself (a
// callback that queues more of the same work), so one frame always ends. Reaching a limit defers or
// drops that work, and ReportLimit says so in the log.
#include <string_view>

namespace engine {

// Physics steps per frame on the measured clock, so a slow frame cannot snowball into slower ones;
// the rest of the accumulated time is dropped. Fixed-step runs take every step.
inline constexpr int kMaxPhysicsSteps = 16;
// The longest measured frame, in seconds: after a stall (a dragged window, a debugger) the game moves
// on by this much instead of replaying the whole gap at once.
inline constexpr double kMaxFrameSeconds = 0.1;
// Start passes per frame: objects made by a Start start in the same frame, this many generations
// deep; later ones start in the next frame.
inline constexpr int kMaxStartPasses = 64;
// Deferred-destroy passes per frame: objects whose destruction queues more destroys go this many
// generations deep; the rest wait for the next frame.
inline constexpr int kMaxDeferredDestroyPasses = 16;
// Passes over a dying tree whose callbacks add children to it; objects added after the last pass die
// with the tree without their callbacks.
inline constexpr int kMaxDestroyTreePasses = 8;
// Passes over the old scene's roots at a scene load whose callbacks make new roots; roots made after
// the last pass stay.
inline constexpr int kMaxSceneUnloadPasses = 8;

// Frames between two reports of the same limit while it keeps being reached.
inline constexpr int kLimitReportFrames = 300;

namespace detail {

// Logs a warning that `limit` deferred or dropped work (`what` says which): the first time, then at
// most once every kLimitReportFrames frames per limit, counting the hits left out in between.
void ReportLimit(std::string_view limit, std::string_view what);
// Engine::Reset forgets earlier reports.
void ResetLimitReports();

}  // namespace detail

}  // namespace engine
