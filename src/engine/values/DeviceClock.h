#pragma once
// The device's calendar clock: every "now" of the game reads it. By default it reads the machine's
// clock and time zone; tests and headless runs switch it to a fake that only moves when told to (the
// frame loop advances it by each frame's unscaled step), so a run does not depend on the wall clock.
#include <cstdint>

#include "engine/values/DateTime.h"

namespace engine {

class DeviceClock {
  public:
    // The local reading with the offset in force.
    static DateTime Now();
    static DateTime UtcNow();
    // Midnight of today's local date.
    static DateTime Today();
    // The tick count of the current local reading.
    static int64_t Ticks();
    // Minutes east of UTC in force now.
    static int OffsetMinutes();

    // Fake mode from this reading (its offset becomes the device's; a reading without an offset is
    // taken as UTC+0).
    static void SetFake(DateTime localNow);
    // Changes the fake time zone: the instant stays, the local reading moves (a zone or daylight
    // change). Switches to fake mode at the current instant when in system mode.
    static void SetFakeOffset(int offsetMinutes);
    // Moves the fake clock forward (or back, for a negative amount); nothing in system mode. Fractions
    // of a tick are carried, so many small frame steps add up exactly.
    static void Advance(double seconds);
    static void UseSystem();
    static bool IsFake();
};

}  // namespace engine
