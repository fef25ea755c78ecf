#pragma once
// One frame, in this order:
//   AppEvents handlers and queued app events, Input handlers (back key, queued touches)
//   -> scene activation
//   -> Physics handlers, once per 0.02 s step of scaled time (none at scale 0, several at scale 3)
//   -> UiInput handlers -> start phase -> updates -> routines -> UiStep handlers -> late updates
//   -> deferred destroys (and the release of destroyed objects' memory) -> EndOfFrame handlers.
// Headless runs and tests use a fixed unscaled step and a fake real clock; a window measures.
#include <functional>

#include "engine/core/PassLimits.h"
#include "engine/values/Enum.h"

namespace engine {

#define FramePhase_LIST(X) \
    X(AppEvents, 0) X(Input, 1) X(Physics, 2) X(UiInput, 3) X(UiStep, 4) X(EndOfFrame, 5)
STARHOLD_ENUM(FramePhase, FramePhase_LIST)

class Frame {
  public:
    // Handlers run in the order added. They live until removed (Engine::Reset keeps them, so a
    // layer registers once).
    static int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    static void RemovePhaseHandler(int id);

    // Runs one frame on the configured clock.
    static void Step();
    static void RunFrames(int count);
    // Frames until this much unscaled time has passed (at least one).
    static void RunSeconds(double seconds);

    // Fixed unscaled step (1/60 s by default) with a fake real clock that moves by the same step.
    static void UseFixedStep(double seconds = 1.0 / 60.0);
    // Measured frame time from the machine's monotonic clock, capped at maxStep (logged when it cuts).
    static void UseRealClock(double maxStep = kMaxFrameSeconds);
    static bool IsFixedStep();
    static double StepSeconds();
    // Moves the fake real clock without a frame (a stall, a long pause).
    static void AdvanceRealClock(double seconds);

    static bool InFrame();
    // Physics steps taken in the last (or current) frame.
    static int PhysicsStepsThisFrame();
    // On the measured clock, steps beyond this in one frame are dropped (the accumulator is cut and the
    // log says so), so a stall cannot snowball; kMaxPhysicsSteps by default. Fixed-step runs take every
    // step.
    static void SetMaxPhysicsSteps(int steps);
};

// App events reach every enabled component on an active object, in creation order. Sent between
// frames they are delivered at once; sent inside a frame, at the start of the next one.
class AppEvents {
  public:
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();
};

}  // namespace engine
