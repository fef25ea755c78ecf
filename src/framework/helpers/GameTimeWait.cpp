/*
 * Adds up scaled frame time from the frame after the start and calls del, if set, once the sum
 * passes t.
 */
#include "framework/helpers/GameTimeWait.h"

#include "engine/core/Time.h"

engine::Routine WaitGameTimeThenCall(float t, voidDelegate del) {
    if (t > 0.0f) {
        float sum = 0.0f;
        while (true) {
            co_await engine::NextFrame();
            if (engine::Time::timeScale() <= 0.0f) continue;
            sum += engine::Time::deltaTime();
            if (sum > t) break;
        }
    }
    if (del) del();
}
