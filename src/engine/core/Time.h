#pragma once
// The frame's clocks. Scaled time is frame time times the time scale; unscaled is frame time; real
// time is the (fake, in tests and headless runs) monotonic clock.
#include <cstdint>

namespace engine {

class Time {
  public:
    // Scaled seconds of this frame (inside a physics step: the step, fixedDeltaTime).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since start-up at the start of this frame (inside a physics step: fixedTime).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // 1 in the first frame; 0 before any frame has run.
    static int frameCount();

    // Settable at any time and read back at once; deltas follow from the next frame. Negative
    // values are taken as 0.
    static float timeScale();
    static void SetTimeScale(float scale);

    // The physics step in scaled seconds.
    static float fixedDeltaTime() { return 0.02f; }
    // Scaled time at the current (or last) physics step.
    static float fixedTime();
    static bool inFixedTimeStep();
};

}  // namespace engine
