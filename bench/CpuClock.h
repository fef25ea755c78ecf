#pragma once
// The calling thread's own CPU time, as a std::chrono clock. The benchmarks' ratios compare two kinds
// of frame; on a shared machine the time a frame waits for a core is noise that falls on either side,
// so they are timed by this clock.
#include <chrono>
#include <ctime>

struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CpuClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};
