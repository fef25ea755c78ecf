/*
 * Serves the current time from one process-wide state, either the system clock or a held UTC
 * instant with an offset. The fake state stores the instant rather than the local reading, so an
 * offset change leaves it alone and Now adds the offset on each read. Advance moves that instant,
 * and UseSystem resets the whole state, dropping any carried fraction.
 */
#include "engine/values/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Ticks from 0001-01-01 to 1970-01-01: 719,162 days of 864,000,000,000 ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    bool fake = false;
    int64_t utcTicks = 0;
    double carry = 0.0;  // fraction of a tick not yet applied
    int offsetMinutes = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100;
}

int SystemOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving; 32,400 gives 540.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime DeviceClock::Now() {
    const ClockState& s = State();
    if (s.fake)
        return DateTime::FromLocalTicks(s.utcTicks + s.offsetMinutes * TimeSpan::TicksPerMinute,
                                        s.offsetMinutes);
    const int offset = SystemOffsetMinutes();
    return DateTime::FromLocalTicks(SystemUtcTicks() + offset * TimeSpan::TicksPerMinute, offset);
}

DateTime DeviceClock::UtcNow() {
    const ClockState& s = State();
    return DateTime::FromUtcTicks(s.fake ? s.utcTicks : SystemUtcTicks());
}

DateTime DeviceClock::Today() {
    return Now().Date();
}

int64_t DeviceClock::Ticks() {
    return Now().Ticks();
}

int DeviceClock::OffsetMinutes() {
    const ClockState& s = State();
    return s.fake ? s.offsetMinutes : SystemOffsetMinutes();
}

void DeviceClock::SetFake(DateTime localNow) {
    ClockState& s = State();
    s.fake = true;
    s.utcTicks = localNow.UtcTicks();
    s.offsetMinutes = localNow.Kind() == DateTimeKind::Local ? localNow.OffsetMinutes() : 0;
    s.carry = 0.0;
}

void DeviceClock::SetFakeOffset(int offsetMinutes) {
    ClockState& s = State();
    if (!s.fake) {
        s.fake = true;
        // Captured before reads turn to the fake state, which would otherwise start at tick 0.
        s.utcTicks = SystemUtcTicks();
        s.carry = 0.0;
    }
    s.offsetMinutes = DateTime::FromLocalTicks(0, offsetMinutes).OffsetMinutes();
}

void DeviceClock::Advance(double seconds) {
    ClockState& s = State();
    if (!s.fake || !std::isfinite(seconds)) return;
    const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + s.carry;
    // The small bias lets a sum just under a whole tick through rounding count as whole. Two steps
    // of 2.5 ticks move 2, carrying 0.5, then 3. The clamp keeps the cast and the addition below
    // within int64_t.
    const double whole = std::clamp(std::floor(ticks + 1e-6), -4e18, 4e18);
    s.carry = std::clamp(ticks - whole, -1.0, 1.0);
    const int64_t next = s.utcTicks + static_cast<int64_t>(whole);
    // Stay inside the calendar even when offset into the neighbouring day.
    s.utcTicks = std::clamp<int64_t>(next, TimeSpan::TicksPerDay, DateTime::MaxTicks - TimeSpan::TicksPerDay);
}

void DeviceClock::UseSystem() {
    ClockState& s = State();
    s = ClockState{};
}

bool DeviceClock::IsFake() {
    return State().fake;
}

}  // namespace engine
