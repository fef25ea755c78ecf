/*
 * Implements time spans and calendar readings as counts of ticks, with day 0 at 0001-01-01, plus
 * their formatting and parsing. A DateTime holds wall-clock ticks, a kind and an offset in
 * minutes; UTC is derived by subtracting the offset. Calendar fields go in through DateToTicks and
 * come back out through GetDate, and the accessors, month arithmetic and text output build on that
 * pair. Out-of-range values are clamped to the calendar's ends by the factories and arithmetic,
 * while Parse rejects bad fields before it builds anything.
 */
#include "engine/values/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/values/DeviceClock.h"

namespace engine {

namespace {

// Entry m - 1 is the number of days before month m. The thirteenth entry lets days[m] - days[m -
// 1] give December's length too, and stops the month scan in GetDate.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kMinutesTicks = TimeSpan::TicksPerMinute;

// Indexed by month - 1; the first three letters double as the short name.
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
// Indexed by DayOfWeek, so Sunday has to stay first.
const char* const kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

// Saturates instead of wrapping, which keeps ticks_ non-negative for the divisions and remainders
// that split it into fields.
int64_t ClampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Whole units of `scale` ticks from a fractional amount, rounded to the nearest millisecond first.
int64_t RoundedTicks(double value, double millisPerUnit) {
    // The cast below truncates toward zero, so adding half with the value's sign rounds to
    // nearest: -0.6 ms becomes -1.1, then -1.
    const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kLimit = 9.2e14;  // beyond any calendar span, well inside int64 after scaling
    // Written as a negated comparison so that NaN, which fails every ordering test, is caught here
    // and gives the lower limit; casting NaN to an integer is undefined.
    if (!(millis > -kLimit)) return -static_cast<int64_t>(kLimit) * TimeSpan::TicksPerMillisecond;
    if (!(millis < kLimit)) return static_cast<int64_t>(kLimit) * TimeSpan::TicksPerMillisecond;
    return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

// The width is a minimum for the digits and leaves out the sign: -5 at width 2 gives "-05", and a
// longer number is written whole.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

void AppendOffset(std::string& out, int offsetMinutes, bool withColon, bool withMinutes, bool padHours) {
    out += offsetMinutes < 0 ? '-' : '+';
    // The sign is already written, so hours and minutes come from the magnitude: -330 gives
    // "-05:30", not a negative remainder.
    const int a = std::abs(offsetMinutes);
    AppendPadded(out, a / 60, padHours ? 2 : 1);
    if (withMinutes) {
        if (withColon) out += ':';
        AppendPadded(out, a % 60, 2);
    }
}

// A tiny cursor for the lenient parser.
struct Cursor {
    // A view into the caller's text, which has to outlive the cursor.
    std::string_view s;
    size_t i = 0;
    bool Done() const { return i >= s.size(); }
    // The end reads as '\0', so callers can compare the next character without a bounds check.
    char Peek() const { return Done() ? '\0' : s[i]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++i;
        return true;
    }
    // Reads min..max digits; false (and nothing consumed) when fewer than min are there.
    bool Digits(int minCount, int maxCount, int& value, int* count = nullptr) {
        // Scans with a local index and commits to i only on success. Digits past maxCount stay for
        // the next read, which is how "0530" splits into 05 and 30.
        size_t j = i;
        int v = 0;
        while (j < s.size() && static_cast<int>(j - i) < maxCount &&
               std::isdigit(static_cast<unsigned char>(s[j]))) {
            v = v * 10 + (s[j] - '0');
            ++j;
        }
        const int n = static_cast<int>(j - i);
        if (n < minCount) return false;
        if (count) *count = n;
        i = j;
        value = v;
        return true;
    }
    void SkipSpaces() {
        while (!Done() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
};

}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::FromDays(double value) {
    return TimeSpan(RoundedTicks(value, 86'400'000.0));
}
TimeSpan TimeSpan::FromHours(double value) {
    return TimeSpan(RoundedTicks(value, 3'600'000.0));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return TimeSpan(RoundedTicks(value, 60'000.0));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return TimeSpan(RoundedTicks(value, 1000.0));
}
// Fractions of a millisecond do not survive: 0.4 gives a zero span, 0.5 gives one millisecond.
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return TimeSpan(RoundedTicks(value, 1.0));
}

// Multiplying by the reciprocal (not dividing) matches the platform's last-bit results.
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude so that the smallest span does not overflow on negation.
    const bool negative = ticks_ < 0;
    // Adding one before negating keeps the value in range, and the one is put back after the cast:
    // -5 becomes 4, then 5.
    const uint64_t mag = negative ? static_cast<uint64_t>(-(ticks_ + 1)) + 1 : static_cast<uint64_t>(ticks_);
    if (negative) out += '-';
    const uint64_t days = mag / TicksPerDay;
    // Days appear only when there are some, with the hours taken modulo 24: 25 hours reads
    // "1.01:00:00".
    if (days) {
        out += std::to_string(days);
        out += '.';
    }
    AppendPadded(out, static_cast<int64_t>((mag / TicksPerHour) % 24), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>((mag / TicksPerMinute) % 60), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>((mag / TicksPerSecond) % 60), 2);
    // A fraction is written with all seven digits, so half a second ends in ".5000000"; a whole
    // second gets no point.
    if (const uint64_t frac = mag % TicksPerSecond) {
        out += '.';
        AppendPadded(out, static_cast<int64_t>(frac), 7);
    }
    return out;
}

// ---- DateTime: construction and calendar ----

bool DateTime::IsLeapYear(int year) {
    // Century years need division by 400: 1900 is not a leap year, 2000 is.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // The month indexes the table, so it is clamped before any lookup.
    month = std::clamp(month, 1, 12);
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int64_t DateTime::DateToTicks(int year, int month, int day) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are clamped first because the day's limit depends on them: 30 February
    // becomes the 28th or 29th and does not run into March.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t y = year - 1;
    // Days in the finished years, one more for each leap year among them, then the days before
    // this date in its own year. For 2000-01-01, y is 1999: 729635 + 499 - 19 + 4 = 730119.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Fields are clamped separately and do not carry: hour 24 becomes 23 of the same day, and second
// 60 becomes 59.
static int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    return std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour +
           std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute +
           std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond +
           std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks, 0, DateTimeKind::Unspecified);
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second, int offsetMinutes,
                         int millisecond) {
    // The fields are taken as wall-clock time at the offset; the offset is stored beside the ticks
    // and not added to them.
    return DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond),
                    std::clamp(offsetMinutes, -14 * 60, 14 * 60), DateTimeKind::Local);
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), 0,
                    DateTimeKind::Utc);
}

DateTime DateTime::Unspecified(int year, int month, int day, int hour, int minute, int second,
                               int millisecond) {
    return DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), 0,
                    DateTimeKind::Unspecified);
}

DateTime DateTime::FromLocalTicks(int64_t localTicks, int offsetMinutes) {
    return DateTime(ClampTicks(localTicks), std::clamp(offsetMinutes, -14 * 60, 14 * 60),
                    DateTimeKind::Local);
}

DateTime DateTime::FromUtcTicks(int64_t utcTicks) {
    return DateTime(ClampTicks(utcTicks), 0, DateTimeKind::Utc);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind, int offsetMinutes) {
    // Offsets belong to Local readings. Zero for the other kinds makes UtcTicks return their ticks
    // unchanged.
    if (kind != DateTimeKind::Local) offsetMinutes = 0;
    return DateTime(ClampTicks(ticks), std::clamp(offsetMinutes, -14 * 60, 14 * 60), kind);
}

int64_t DateTime::UtcTicks() const {
    // Local 10:00 at +120 minutes gives 08:00. Near the calendar's ends the result can fall
    // outside 0..MaxTicks, so the conversions that build a DateTime from it clamp it again.
    return ticks_ - offsetMinutes_ * kMinutesTicks;
}

void DateTime::GetDate(int& year, int& month, int& day) const {
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    // Peels off whole 400-year, 100-year, 4-year and 1-year blocks of 146097, 36524, 1461 and 365
    // days. The order matters: each smaller block is counted within the remainder of the larger
    // one.
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last century of a 400-year block is one day longer, so its final day divides to 4. For
    // 0400-12-31, n is 146096 and 146096 / 36524 = 4; pinning it to 3 keeps the day in year 400.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Likewise the last day of a leap year has n = 1460, which divides to 4 and has to stay in the
    // fourth year.
    if (y1 == 4) y1 = 3;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    // The fourth year of a group is leap unless the group closes a century (y4 is 24), and then
    // just in the last century of the 400-year block.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so dividing by 32 never guesses too late a month and the
    // scan needs to go forward only. Day 59 of a leap year starts at February and stays there: 59
    // - 31 + 1 = 29.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

// Year, Month and Day each run the full split again; code that needs several fields calls GetDate
// once.
int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    // Counts from 1: 1 March of a leap year is 60 + 1 = 61.
    return (IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365)[m - 1] + d;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    // Cuts back to midnight on the wall clock, keeping offset and kind, so for a Local reading
    // this is local midnight and not UTC midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, offsetMinutes_, kind_);
}

// ---- arithmetic ----

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t target;
    // Signed overflow is undefined in C++, so the sum is checked, and one that overflows goes to
    // the end it was heading for.
    if (__builtin_add_overflow(ticks_, ticks, &target)) target = ticks < 0 ? 0 : MaxTicks;
    return DateTime(ClampTicks(target), offsetMinutes_, kind_);
}

// The amount is rounded to a whole millisecond like the other fractional Add methods; AddTicks is
// the exact way to move by less.
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedTicks(value, 1.0));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedTicks(value, 1000.0));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedTicks(value, 60'000.0));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedTicks(value, 3'600'000.0));
}
// A day is a fixed 24 hours and the stored offset is kept, so no daylight-saving change is
// applied.
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedTicks(value, 86'400'000.0));
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    // Counts months from year 0 with January as 0, so carries across years fall out of the
    // division. January 2023 plus one is 24277, which is year 2023, remainder 1: February.
    const int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    const int64_t ny = std::clamp<int64_t>(total / 12, 1, 9999);
    // Past either end the month is pinned to January of year 1 or December of 9999. This also
    // keeps a negative remainder from becoming a month.
    const int nm = static_cast<int>(total / 12 < 1 ? 0 : total / 12 > 9999 ? 11 : total % 12) + 1;
    // A day the new month lacks falls back to its last: 31 January plus one month is 28 or 29
    // February.
    const int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    return DateTime(DateToTicks(static_cast<int>(ny), nm, nd) + ticks_ % TimeSpan::TicksPerDay,
                    offsetMinutes_, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // 120000 months is 10000 years, enough to pass either end from any date, so AddMonths still
    // saturates while the product fits an int.
    return AddMonths(
        static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(years) * 12, -120000, 120000)));
}

DateTime DateTime::ToOffset(int offsetMinutes) const {
    offsetMinutes = std::clamp(offsetMinutes, -14 * 60, 14 * 60);
    // Goes through UTC, so the instant stays and the wall clock moves: 10:00 at +120 becomes 03:00
    // at -300. An Unspecified reading has offset 0 and is therefore taken as UTC.
    return DateTime(ClampTicks(UtcTicks() + offsetMinutes * kMinutesTicks), offsetMinutes,
                    DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return DateTime(ClampTicks(UtcTicks()), 0, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // The device's offset is asked for without passing this reading, so summer and winter dates
    // get the same one.
    return ToOffset(DeviceClock::OffsetMinutes());
}

// ---- text ----

std::string DateTime::ToRoundTrip() const {
    int y, mo, d;
    GetDate(y, mo, d);
    std::string out;
    // The longest form is 33 characters: date 10, 'T' 1, time 8, point and fraction 8, offset 6.
    out.reserve(33);
    AppendPadded(out, y, 4);
    out += '-';
    AppendPadded(out, mo, 2);
    out += '-';
    AppendPadded(out, d, 2);
    out += 'T';
    AppendPadded(out, Hour(), 2);
    out += ':';
    AppendPadded(out, Minute(), 2);
    out += ':';
    AppendPadded(out, Second(), 2);
    out += '.';
    AppendPadded(out, ticks_ % TimeSpan::TicksPerSecond, 7);
    // Unspecified gets no suffix; when Parse reads such text back, the caller's absent kind
    // decides.
    if (kind_ == DateTimeKind::Utc)
        out += 'Z';
    else if (kind_ == DateTimeKind::Local)
        AppendOffset(out, offsetMinutes_, true, true, true);
    return out;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    // Single-letter names are matched against the whole format before the pattern loop, so "d"
    // alone is the short date while a 'd' inside a longer pattern is the day number.
    if (format == "O" || format == "o") return ToRoundTrip();
    if (format.empty() || format == "G") return ToString("MM/dd/yyyy HH:mm:ss");
    if (format == "s") return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    // Converts first because the pattern ends in a literal 'Z', which would otherwise label local
    // time as UTC.
    if (format == "u") return ToUniversalTime().ToString("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
    if (format == "d") return ToString("MM/dd/yyyy");
    if (format == "T") return ToString("HH:mm:ss");
    if (format == "t") return ToString("HH:mm");

    int y, mo, d;
    GetDate(y, mo, d);
    const int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // n starts as the length of the run of equal letters and ends as the number of format
        // characters consumed; cases that read differently reset it before i moves on.
        size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        switch (c) {
            case 'y':
                // One or two letters keep the last two digits: 2005 gives "5" or "05". Longer runs
                // are a minimum width for the whole year.
                if (n <= 2)
                    AppendPadded(out, y % 100, static_cast<int>(n));
                else
                    AppendPadded(out, y, static_cast<int>(n));
                break;
            case 'M':
                if (n <= 2)
                    AppendPadded(out, mo, static_cast<int>(n));
                else
                    out += n == 3 ? std::string(kMonthNames[mo - 1], 3) : kMonthNames[mo - 1];
                break;
            case 'd':
                if (n <= 2)
                    AppendPadded(out, d, static_cast<int>(n));
                else {
                    const char* name = kDayNames[static_cast<int>(DayOfWeek())];
                    out += n == 3 ? std::string(name, 3) : name;
                }
                break;
            case 'H':
                AppendPadded(out, Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both read 12 on a 12-hour clock, and 13 reads 1.
                AppendPadded(out, Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                const int digits = static_cast<int>(std::min<size_t>(n, 7));
                int64_t part = frac;
                // Cuts digits off without rounding: a fraction of 1234567 ticks under "fff" gives
                // 123. Runs beyond seven letters still write seven digits.
                for (int k = digits; k < 7; ++k) part /= 10;
                std::string text;
                AppendPadded(text, part, digits);
                if (c == 'F') {
                    while (!text.empty() && text.back() == '0') text.pop_back();
                    // An empty 'F' part also drops the separator written just before it.
                    if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += text;
                break;
            }
            case 't':
                out += n >= 2 ? (Hour() < 12 ? "AM" : "PM") : (Hour() < 12 ? "A" : "P");
                break;
            case 'z':
                // Readings that are not Local print a zero offset. At +120 minutes, "z" gives +2,
                // "zz" gives +02 and "zzz" gives +02:00.
                AppendOffset(out, kind_ == DateTimeKind::Local ? offsetMinutes_ : 0, true, n >= 3, n >= 2);
                break;
            case 'K':
                if (kind_ == DateTimeKind::Utc)
                    out += 'Z';
                else if (kind_ == DateTimeKind::Local)
                    AppendOffset(out, offsetMinutes_, true, true, true);
                // Takes one letter at a time, so a run of them writes the suffix again for each.
                n = 1;
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                while (j < format.size() && format[j] != c) out += format[j++];
                // Replaces the run length with the size of the quoted text and its quotes; a quote
                // left open takes the rest of the format.
                n = (j < format.size() ? j + 1 : j) - i;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // Consumes the backslash and the character it protects. At the end of the format
                // this steps past the size, which simply ends the loop.
                n = 2;
                break;
            default:
                // Other characters, such as '-', ':' and '/', are copied as they are.
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Text without a zone is read as local time at the device's present offset.
    return Parse(text, DateTimeKind::Local, DeviceClock::OffsetMinutes());
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind absentKind,
                                        int absentOffsetMinutes) {
    Cursor c{text};
    c.SkipSpaces();
    int year = 0, month = 0, day = 0;
    int first = 0, firstCount = 0;
    // The digit count picks the field order: four digits mean the year comes first, fewer mean
    // month, day, year.
    if (!c.Digits(1, 4, first, &firstCount)) return std::nullopt;
    if (firstCount == 4) {
        // yyyy-MM-dd or yyyy/MM/dd
        year = first;
        // The second separator has to match the first, so "2024-01/02" is refused.
        const char sep = c.Peek();
        if (sep != '-' && sep != '/') return std::nullopt;
        ++c.i;
        if (!c.Digits(1, 2, month) || !c.Eat(sep) || !c.Digits(1, 2, day)) return std::nullopt;
    } else {
        // MM/dd/yyyy
        month = first;
        if (!c.Eat('/') || !c.Digits(1, 2, day) || !c.Eat('/') || !c.Digits(4, 4, year)) return std::nullopt;
    }
    // Checked here because DateToTicks would quietly clamp 30 February to a real day. The month
    // test comes before DaysInMonth, which clamps its month as well.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (c.Peek() == 'T' || c.Peek() == ' ') {
        // A space may lead to a zone or just end the text. With no hour after it, the cursor goes
        // back so that "2024-01-02 Z" still reads; a bare 'T' is then left over and fails at the
        // end.
        const size_t save = c.i;
        ++c.i;
        c.SkipSpaces();
        if (c.Digits(1, 2, hour)) {
            if (!c.Eat(':') || !c.Digits(2, 2, minute)) return std::nullopt;
            if (c.Eat(':')) {
                if (!c.Digits(2, 2, second)) return std::nullopt;
                if (c.Eat('.')) {
                    int digits = 0;
                    while (!c.Done() && std::isdigit(static_cast<unsigned char>(c.Peek()))) {
                        // Seven digits reach a single tick. More are refused, not rounded, which
                        // also bounds the sum.
                        if (++digits > 7) return std::nullopt;
                        fraction = fraction * 10 + (c.Peek() - '0');
                        ++c.i;
                    }
                    // Scales to ticks: ".5" reads as 5 with one digit and becomes 5000000.
                    for (int k = digits; k < 7; ++k) fraction *= 10;
                }
            }
            if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        } else {
            c.i = save;
        }
    }

    c.SkipSpaces();
    DateTimeKind kind = absentKind;
    int offset = absentKind == DateTimeKind::Local ? absentOffsetMinutes : 0;
    bool absentKindUsed = true;
    if (c.Eat('Z') || c.Eat('z')) {
        absentKindUsed = false;
        kind = DateTimeKind::Utc;
        offset = 0;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        const int sign = c.Peek() == '-' ? -1 : 1;
        ++c.i;
        int oh = 0, om = 0, ohCount = 0;
        if (!c.Digits(1, 2, oh, &ohCount)) return std::nullopt;
        if (c.Eat(':')) {
            if (!c.Digits(2, 2, om)) return std::nullopt;
        } else if (ohCount == 2) {
            // Accepts "+0530" as well as "+05:30". The result is ignored because "+05" is valid
            // too and leaves the minutes at 0.
            c.Digits(2, 2, om);
        }
        if (oh > 14 || om > 59 || oh * 60 + om > 14 * 60) return std::nullopt;
        kind = DateTimeKind::Local;
        // The sign covers hours and minutes together: "-05:30" is -330.
        offset = sign * (oh * 60 + om);
        absentKindUsed = false;
    }
    c.SkipSpaces();
    // Anything left over makes the whole text invalid; no partial result is returned.
    if (!c.Done()) return std::nullopt;

    const int64_t ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
    if (kind == DateTimeKind::Local) {
        // MinValue and MaxValue are written without an offset; read in any zone they must stay the
        // calendar's ends, and no real reading lies within a zone's reach of them.
        constexpr int64_t kReach = 14 * TimeSpan::TicksPerHour;
        const bool nearEnd = ticks < kReach || ticks > MaxTicks - kReach;
        const int64_t utc = ticks - offset * kMinutesTicks;
        // A written offset that pushes the instant off the calendar is dropped too:
        // "0001-01-01T00:00:00+02:00" lies two hours before tick 0 in UTC, so its wall-clock ticks
        // are kept as Unspecified.
        if ((absentKindUsed && nearEnd) || utc < 0 || utc > MaxTicks)
            return DateTime(ticks, 0, DateTimeKind::Unspecified);
    }
    return DateTime(ticks, kind == DateTimeKind::Local ? offset : 0, kind);
}

}  // namespace engine
