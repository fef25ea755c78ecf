#pragma once
// Calendar time in 100-ns ticks since 0001-01-01 00:00 (proleptic Gregorian), with a UTC offset, and
// the span between two such times. A DateTime is a local reading plus the offset that was in force, so
// it names one instant; comparisons and differences go by that instant.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/Enum.h"

namespace engine {

#define engine_DayOfWeek_LIST(X) \
    X(Sunday, 0) X(Monday, 1) X(Tuesday, 2) X(Wednesday, 3) X(Thursday, 4) X(Friday, 5) X(Saturday, 6)
STARHOLD_ENUM(DayOfWeek, engine_DayOfWeek_LIST)

// Local: a reading with its UTC offset. Utc: offset 0, written with "Z". Unspecified: no offset at all
// (MinValue and values built without one); taken as offset 0 wherever an instant is needed.
#define engine_DateTimeKind_LIST(X) X(Unspecified, 0) X(Utc, 1) X(Local, 2)
STARHOLD_ENUM(DateTimeKind, engine_DateTimeKind_LIST)

class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    // Fractional amounts are rounded to the nearest millisecond, as the game's platform does.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        ticks_ -= o.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

  private:
    int64_t ticks_ = 0;
};

class DateTime {
  public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // MinValue: 0001-01-01 00:00:00 without an offset.
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // A local reading with the given offset east of UTC in minutes. Out-of-range fields are clamped.
    static DateTime Local(int year, int month, int day, int hour, int minute, int second, int offsetMinutes,
                          int millisecond = 0);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static DateTime Unspecified(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                int millisecond = 0);
    static DateTime FromLocalTicks(int64_t localTicks, int offsetMinutes);
    static DateTime FromUtcTicks(int64_t utcTicks);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind, int offsetMinutes = 0);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The local reading.
    constexpr int64_t Ticks() const { return ticks_; }
    // The instant (local reading minus offset).
    int64_t UtcTicks() const;
    constexpr int OffsetMinutes() const { return offsetMinutes_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    // Midnight of the same local day, same offset.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Arithmetic moves the local reading and keeps the offset; results are clamped to the calendar's
    // range. Fractional amounts round to the nearest millisecond, as the game's platform does.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years: the day is clamped to the target month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // The same instant read in another offset / in UTC.
    DateTime ToOffset(int offsetMinutes) const;
    DateTime ToUniversalTime() const;
    // The same instant read in the device clock's current offset.
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    // The span between the two instants.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(UtcTicks() - o.UtcTicks()); }

    // By instant: the same moment read in two offsets compares equal.
    bool operator==(const DateTime& o) const { return UtcTicks() == o.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& o) const { return UtcTicks() <=> o.UtcTicks(); }
    // Same reading, same offset and same kind.
    bool ExactlyEquals(const DateTime& o) const {
        return ticks_ == o.ticks_ && offsetMinutes_ == o.offsetMinutes_ && kind_ == o.kind_;
    }

    // Round trip: "2026-12-18T02:03:04.0000000+09:00"; "Z" for UTC; no suffix without an offset.
    std::string ToRoundTrip() const;
    // General form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // "O"/"o" round trip, "G" or empty the general form, "s" sortable, "u" universal sortable, else a
    // custom pattern of yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff F..FFFFFFF tt zzz zz z K, with
    // '...' / "..." literals and \x escapes.
    std::string ToString(std::string_view format) const;

    // Lenient parse of the round-trip and general forms: "yyyy-MM-dd[Thh:mm[:ss[.f{0,7}]]][Z|+hh:mm]",
    // "yyyy/MM/dd ...", or "MM/dd/yyyy[ HH:mm[:ss]]"; a space may stand for the 'T'. An absent offset
    // means the device clock's current local offset. A written offset is kept as written (ToLocalTime
    // reads it in the device's offset). A reading without an offset within 14 hours of either end of
    // the calendar stays without one, so MinValue and MaxValue text read back as themselves. None on
    // anything malformed.
    static std::optional<DateTime> Parse(std::string_view text);
    // Parse with a caller-chosen reading for text without an offset.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind absentKind,
                                         int absentOffsetMinutes);

  private:
    constexpr DateTime(int64_t ticks, int offsetMinutes, DateTimeKind kind)
        : ticks_(ticks), offsetMinutes_(offsetMinutes), kind_(kind) {}
    static int64_t DateToTicks(int year, int month, int day);
    void GetDate(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
    int32_t offsetMinutes_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
