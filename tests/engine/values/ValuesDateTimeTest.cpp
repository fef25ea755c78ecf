/*
 * Pins down how dates, durations and the device clock compute, print and read back, largely as
 * tables of inputs with the expected round-trip text. That text holds date, time, seven fraction
 * digits and zone, so one string comparison checks all of them. Equality between dates goes by
 * instant, so checks that care about the zone use the text or ExactlyEquals. The clock tests
 * replace a process-wide clock, which their fixture restores and which also supplies the zone for
 * text that names none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/values/DateTime.h"
#include "engine/values/DeviceClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::DeviceClock;
using engine::TimeSpan;

// Offsets are in minutes east of UTC, so this is 540 and prints as +09:00.
constexpr int kSeoul = 9 * 60;

TEST(DateTime, CalendarFields) {
    struct Case {
        int y, m, d;
        int dayOfYear;
        DayOfWeek dow;
    };
    // The dates sit around the leap rules. March 1 is day 61 in 2000 (31 + 29 + 1) but day 60 in
    // 1900, and December 31 is day 366 in 2024. The first and last days of the calendar check the
    // range ends.
    const Case cases[] = {
        {2026, 12, 18, 352, DayOfWeek::Friday}, {2024, 2, 29, 60, DayOfWeek::Thursday},
        {2023, 12, 31, 365, DayOfWeek::Sunday}, {2024, 12, 31, 366, DayOfWeek::Tuesday},
        {2000, 3, 1, 61, DayOfWeek::Wednesday}, {1900, 3, 1, 60, DayOfWeek::Thursday},
        {1, 1, 1, 1, DayOfWeek::Monday},        {9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        // Milliseconds come after the offset in the argument list, so 678 is not the zone.
        const DateTime t = DateTime::Local(c.y, c.m, c.d, 13, 14, 15, kSeoul, 678);
        SCOPED_TRACE(t.ToRoundTrip());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
        EXPECT_EQ(t.Millisecond(), 678);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.DayOfWeek(), c.dow);
        // Skips the ten characters of the date, which works for year 1 too because the year is
        // padded to "0001". Date() clears the time but keeps the zone.
        EXPECT_EQ(t.Date().ToRoundTrip().substr(10), "T00:00:00.0000000+09:00");
    }
    // Years divisible by 100 are leap years only if 400 divides them too: 2000 qualifies, 1900
    // does not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
}

TEST(DateTime, ArithmeticAcrossMonthAndYearEnds) {
    struct Case {
        DateTime start;
        // The step under test; it receives a copy, so c.start still holds the starting value for
        // the failure message.
        std::function<DateTime(DateTime)> op;
        const char* want;
    };
    const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return DateTime::Local(y, mo, d, h, mi, s, kSeoul);
    };
    // Adding months or years keeps the day where it can and otherwise takes the month's last day:
    // January 31 plus one month gives February 28 or 29, and never spills into March. Days, hours
    // and seconds count real time instead. 0.0005 s is half a millisecond and rounds up to
    // .0010000, while AddTicks works below that rounding, one tick being .0000001 s.
    const Case cases[] = {
        {at(2024, 2, 28, 23), [](DateTime t) { return t.AddHours(2); }, "2024-02-29T01:00:00.0000000+09:00"},
        {at(2023, 2, 28, 23), [](DateTime t) { return t.AddHours(2); }, "2023-03-01T01:00:00.0000000+09:00"},
        {at(2026, 12, 31, 23, 59, 59), [](DateTime t) { return t.AddSeconds(1); },
         "2027-01-01T00:00:00.0000000+09:00"},
        {at(2026, 3, 1), [](DateTime t) { return t.AddDays(-1); }, "2026-02-28T00:00:00.0000000+09:00"},
        {at(1900, 2, 28), [](DateTime t) { return t.AddDays(1); }, "1900-03-01T00:00:00.0000000+09:00"},
        {at(2000, 2, 28), [](DateTime t) { return t.AddDays(1); }, "2000-02-29T00:00:00.0000000+09:00"},
        {at(2026, 1, 1), [](DateTime t) { return t.AddMinutes(-1); }, "2025-12-31T23:59:00.0000000+09:00"},
        {at(2026, 1, 31), [](DateTime t) { return t.AddMonths(1); }, "2026-02-28T00:00:00.0000000+09:00"},
        {at(2024, 1, 31), [](DateTime t) { return t.AddMonths(1); }, "2024-02-29T00:00:00.0000000+09:00"},
        {at(2026, 11, 30), [](DateTime t) { return t.AddMonths(3); }, "2027-02-28T00:00:00.0000000+09:00"},
        {at(2024, 2, 29), [](DateTime t) { return t.AddYears(1); }, "2025-02-28T00:00:00.0000000+09:00"},
        {at(2026, 1, 1), [](DateTime t) { return t.AddDays(365.5); }, "2027-01-01T12:00:00.0000000+09:00"},
        // fractional amounts round to the nearest millisecond
        {at(2026, 1, 1), [](DateTime t) { return t.AddSeconds(0.0004); },
         "2026-01-01T00:00:00.0000000+09:00"},
        {at(2026, 1, 1), [](DateTime t) { return t.AddSeconds(0.0005); },
         "2026-01-01T00:00:00.0010000+09:00"},
        {at(2026, 1, 1), [](DateTime t) { return t.AddTicks(1); }, "2026-01-01T00:00:00.0000001+09:00"},
        {at(2026, 1, 1), [](DateTime t) { return t + TimeSpan(1, 2, 3, 4); },
         "2026-01-02T02:03:04.0000000+09:00"},
        // the calendar's ends clamp instead of failing
        {at(9999, 12, 31, 23), [](DateTime t) { return t.AddDays(2); }, "9999-12-31T23:59:59.9999999+09:00"},
        {DateTime::MinValue(), [](DateTime t) { return t.AddSeconds(-1); }, "0001-01-01T00:00:00.0000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op(c.start).ToRoundTrip(), c.want) << c.start.ToRoundTrip();
}

TEST(DateTime, ComparisonsAndDifferencesGoByInstant) {
    // 09:00 at +09:00 and 00:00 UTC are the same moment, so they are equal with a difference of
    // zero ticks. ExactlyEquals still tells them apart.
    const DateTime seoul = DateTime::Local(2026, 12, 18, 9, 0, 0, kSeoul);
    const DateTime utc = DateTime::Utc(2026, 12, 18, 0, 0, 0);
    EXPECT_EQ(seoul, utc);
    EXPECT_FALSE(seoul.ExactlyEquals(utc));
    EXPECT_EQ((seoul - utc).Ticks(), 0);
    EXPECT_EQ(seoul.ToUniversalTime().ToRoundTrip(), "2026-12-18T00:00:00.0000000Z");
    // Midnight UTC seen from five hours west is 19:00 on the day before, so the date has to move
    // as well.
    EXPECT_EQ(seoul.ToOffset(-5 * 60).ToRoundTrip(), "2026-12-17T19:00:00.0000000-05:00");

    const DateTime later = DateTime::Local(2026, 12, 18, 10, 30, 0, 10 * 60);  // 00:30 UTC
    EXPECT_LT(seoul, later);
    // The two clock faces are 90 minutes apart, but the second zone is an hour further east, which
    // leaves 30.
    EXPECT_EQ((later - seoul).TotalMinutes(), 30.0);
    EXPECT_LT(DateTime::MinValue(), utc);
    EXPECT_EQ(DateTime::MinValue(), DateTime());
}

TEST(TimeSpan, ComponentsAndTotals) {
    // 90061.5 s is 86400 + 3600 + 60 + 1 + 0.5, so each component comes out as 1, plus 500 ms.
    const TimeSpan s = TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 1);
    EXPECT_EQ(s.Minutes(), 1);
    EXPECT_EQ(s.Seconds(), 1);
    EXPECT_EQ(s.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 90061.5);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 90061.5 / 3600.0);
    EXPECT_EQ(s.ToString(), "1.01:01:01.5000000");

    const TimeSpan neg = TimeSpan::FromSeconds(-90);
    // Each component of a negative span carries the sign, so -90 s splits into -1 minute and -30
    // seconds. The text shows one minus in front and leaves out the day part when it is zero.
    EXPECT_EQ(neg.Minutes(), -1);
    EXPECT_EQ(neg.Seconds(), -30);
    EXPECT_EQ(neg.ToString(), "-00:01:30");
    EXPECT_EQ(neg.Duration(), TimeSpan::FromSeconds(90));
    // Three arguments mean hours, minutes, seconds; the four-argument form used for date
    // arithmetic above starts with days.
    EXPECT_EQ(TimeSpan::FromMinutes(1.5) + TimeSpan::FromHours(1), TimeSpan(1, 1, 30));
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
}

TEST(DateTime, RoundTripTextReadsBack) {
    // Covers zones on both sides of UTC, one with a half hour, and a fraction of 999 ms plus 1234
    // ticks that needs all seven digits (.9991234).
    const DateTime values[] = {
        DateTime::Local(2026, 12, 18, 2, 3, 4, kSeoul),
        DateTime::Local(2026, 7, 1, 23, 59, 59, -(5 * 60 + 30), 999).AddTicks(1234),
        DateTime::Utc(2026, 1, 1, 0, 0, 0),
        DateTime::MinValue(),
        DateTime::MaxValue(),
    };
    for (const DateTime& v : values) {
        const std::string text = v.ToRoundTrip();
        const auto back = DateTime::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Plain equality would accept a value read back in another zone, because it compares
        // instants.
        EXPECT_TRUE(back->ExactlyEquals(v)) << text << " read back as " << back->ToRoundTrip();
    }
    EXPECT_EQ(DateTime::Local(2026, 12, 18, 2, 3, 4, kSeoul).ToRoundTrip(),
              "2026-12-18T02:03:04.0000000+09:00");
    EXPECT_EQ(DateTime::MinValue().ToRoundTrip(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::Local(2026, 12, 18, 2, 3, 4, kSeoul).ToString(), "12/18/2026 02:03:04");
}

TEST(DateTime, LenientParse) {
    struct Case {
        const char* text;
        const char* want;  // round-trip text, or nullptr when it must not parse
    };
    // Text with its own zone keeps it, and text without one takes the caller's +02:00. The
    // exception is the minimum value, which stays without a zone. Fractions may have up to seven
    // digits, so the row with eight is refused, as are impossible dates, hour 25, an offset of 15
    // hours and trailing words.
    const Case cases[] = {
        {"2026-12-18T02:03:04.0000000+09:00", "2026-12-18T02:03:04.0000000+09:00"},
        {"2026-12-18T02:03:04+09:00", "2026-12-18T02:03:04.0000000+09:00"},
        {"2026-12-18T02:03:04.5Z", "2026-12-18T02:03:04.5000000Z"},
        {"2026-12-18T02:03:04.1234567-05:30", "2026-12-18T02:03:04.1234567-05:30"},
        {"2026-12-18T02:03:04.12", "2026-12-18T02:03:04.1200000+02:00"},  // absent offset: local
        {"2026-12-18T02:03:04.", "2026-12-18T02:03:04.0000000+02:00"},
        {"2026-12-18 02:03", "2026-12-18T02:03:00.0000000+02:00"},
        {"2026-12-18", "2026-12-18T00:00:00.0000000+02:00"},
        {"  2026/1/5 7:08:09 ", "2026-01-05T07:08:09.0000000+02:00"},
        {"12/18/2026 02:03:04", "2026-12-18T02:03:04.0000000+02:00"},
        {"2026-12-18T02:03:04+0930", "2026-12-18T02:03:04.0000000+09:30"},
        {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
        {"2026-13-01", nullptr},
        {"2026-02-29", nullptr},
        {"2026-12-18T25:00:00", nullptr},
        {"2026-12-18T02:03:04.12345678", nullptr},
        {"2026-12-18T02:03:04+15:00", nullptr},
        {"2026-12-18T02:03:04 junk", nullptr},
        {"", nullptr},
        {"yesterday", nullptr},
    };
    for (const Case& c : cases) {
        // The 120 minutes passed here are the source of each +02:00 in the table.
        const auto got = DateTime::Parse(c.text, DateTimeKind::Local, 120);
        if (!c.want) {
            EXPECT_FALSE(got.has_value()) << c.text;
            // An empty result must not reach the dereference below.
            continue;
        }
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(got->ToRoundTrip(), c.want) << c.text;
    }
    // The minimum value reads back as itself whatever local zone is passed; a nine-hour shift
    // would make it a different instant.
    EXPECT_EQ(*DateTime::Parse("0001-01-01T00:00:00.0000000", DateTimeKind::Local, kSeoul),
              DateTime::MinValue());
}

// The clock is shared by the process, so these tests note its mode and reading first and put them
// back afterwards. A fake clock that was already set goes back to its earlier time, and a system
// clock is simply switched on again.
class DeviceClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wasFake_ = DeviceClock::IsFake();
        saved_ = DeviceClock::Now();
    }
    void TearDown() override {
        if (wasFake_)
            DeviceClock::SetFake(saved_);
        else
            DeviceClock::UseSystem();
    }
    bool wasFake_ = false;
    DateTime saved_;
};

TEST_F(DeviceClockTest, FakeClockAdvancesAndChangesZone) {
    DeviceClock::SetFake(DateTime::Local(2026, 12, 18, 23, 59, 59, kSeoul));
    ASSERT_TRUE(DeviceClock::IsFake());
    EXPECT_EQ(DeviceClock::Now().ToRoundTrip(), "2026-12-18T23:59:59.0000000+09:00");
    // 23:59:59 at +09:00 minus nine hours is 14:59:59 UTC on the same day.
    EXPECT_EQ(DeviceClock::UtcNow().ToRoundTrip(), "2026-12-18T14:59:59.0000000Z");
    EXPECT_EQ(DeviceClock::OffsetMinutes(), kSeoul);

    // One second crosses midnight, so Now and Today give the same text here.
    DeviceClock::Advance(1.0);
    EXPECT_EQ(DeviceClock::Now().ToRoundTrip(), "2026-12-19T00:00:00.0000000+09:00");
    EXPECT_EQ(DeviceClock::Today().ToRoundTrip(), "2026-12-19T00:00:00.0000000+09:00");
    EXPECT_EQ(DeviceClock::Ticks(), DeviceClock::Now().Ticks());

    // Sixty frame steps of 1/60 s add up to exactly one second.
    for (int i = 0; i < 60; ++i) DeviceClock::Advance(1.0 / 60.0);
    EXPECT_EQ(DeviceClock::Now().ToRoundTrip(), "2026-12-19T00:00:01.0000000+09:00");

    // A zone change keeps the instant and moves the local reading.
    const DateTime instant = DeviceClock::UtcNow();
    DeviceClock::SetFakeOffset(10 * 60);
    EXPECT_EQ(DeviceClock::UtcNow(), instant);
    // Equality ignores the zone, so the text is compared too, to show that UtcNow still reports in
    // UTC.
    EXPECT_EQ(DeviceClock::UtcNow().ToRoundTrip(), instant.ToRoundTrip());
    EXPECT_EQ(DeviceClock::Now().ToRoundTrip(), "2026-12-19T01:00:01.0000000+10:00");
    // Parse without a zone argument uses the device clock's current offset, so changing the zone
    // changes how bare text is read. ToLocalTime below follows the same offset.
    EXPECT_EQ(DateTime::Parse("2026-12-19T01:00:01")->OffsetMinutes(), 10 * 60);
    EXPECT_EQ(DateTime::Utc(2026, 1, 1).ToLocalTime().ToRoundTrip(), "2026-01-01T10:00:00.0000000+10:00");

    // Negative steps move the clock back, and the new zone stays in force.
    DeviceClock::Advance(-3600.0);
    EXPECT_EQ(DeviceClock::Now().ToRoundTrip(), "2026-12-19T00:00:01.0000000+10:00");
}

TEST_F(DeviceClockTest, SystemModeIgnoresAdvance) {
    DeviceClock::UseSystem();
    EXPECT_FALSE(DeviceClock::IsFake());
    const DateTime before = DeviceClock::UtcNow();
    // Asks for a whole year, so a system clock that obeyed would break the one-day limit below by
    // far. The limit leaves ample room for the real time that passes between the two readings.
    DeviceClock::Advance(86400.0 * 365);
    const TimeSpan moved = DeviceClock::UtcNow() - before;
    EXPECT_GE(moved.Ticks(), 0);
    EXPECT_LT(moved.TotalDays(), 1.0);
    EXPECT_GT(DeviceClock::Now().Year(), 2000);
    EXPECT_EQ(DeviceClock::Now().Kind(), DateTimeKind::Local);
}

}  // namespace
