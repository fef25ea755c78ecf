/*
 * Pins the exact text that formatting gives for placeholders, integers, floating-point numbers,
 * custom patterns, dates and generated ids. Most tests build a table of results beside the
 * expected text and pass it to one helper that compares row by row. Malformed placeholders must
 * come out as written instead of failing. The last test has no fixed text to compare, so it checks
 * the ids' shape and uniqueness, and that making them leaves a shared random stream untouched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"

namespace {

using engine::Format;
using engine::FormatNumber;
using engine::ToText;

struct Row {
    std::string got;
    const char* want;
};

// Uses EXPECT, so one wrong row does not hide the others. The row number in the message counts
// from 0.
void ExpectRows(const std::vector<Row>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].got, rows[i].want) << "row " << i;
}

// Pairs each enumerator with its value for the macro below, which yields an enum that formats by
// name. The gap between 0 and 3 shows that names follow values, not positions.
#define ValuesFormatKind_LIST(X) X(FK_Fire, 0) X(FK_Ice, 3)
STARHOLD_ENUM(ValuesFormatKind, ValuesFormatKind_LIST)
enum class PlainKind : int32_t { A = 4 };

TEST(Format, CompositePlaceholders) {
    // A positive width aligns right, a negative one left, and a width that is too small cuts
    // nothing: 42 in width 2 stays "42". The format applies before the padding, so 5 with D2 in
    // width 3 gives " 05". An enum value without a name, like 9, or an enum without registered
    // names prints as its number.
    ExpectRows({
        {Format("{0} and {1}", 1, "two"), "1 and two"},
        {Format("{1}{0}{1}", 'a', 'b'), "bab"},
        {Format("[{0,5}][{1,-4}][{0,2}]", 42, "ab"), "[   42][ab  ][42]"},
        {Format("{0,6:F2}|", 3.14159), "  3.14|"},
        {Format("{{0}} {0} }}{{", 7), "{0} 7 }{"},
        {Format("{0} {1} {2}", true, false, int64_t{-9000000000}), "True False -9000000000"},
        {Format("{0}/{1}", ValuesFormatKind::FK_Ice, PlainKind::A), "FK_Ice/4"},
        {Format("{0}", static_cast<ValuesFormatKind>(9)), "9"},
        {Format("{0}", std::string("text")), "text"},
        {Format("no placeholders"), "no placeholders"},
        {Format("{0 ,3:D2}", 5), " 05"},
    });
}

TEST(Format, MalformedTextShowsAsWritten) {
    // One bad placeholder does not spoil the rest: "{x} {0}" still fills in the 1. An index beyond
    // the arguments is left as text, and the very long one must not wrap round to a valid index. A
    // space before the index is refused, although one after it is accepted in the test above.
    ExpectRows({
        {Format("{0} {1} {2}", 1), "1 {1} {2}"},
        {Format("{3:F2} left", 1.5), "{3:F2} left"},
        {Format("a { b", 1), "a { b"},
        {Format("a } b", 1), "a } b"},
        {Format("{0", 1), "{0"},
        {Format("{x} {0}", 1), "{x} 1"},
        {Format("{0:F2", 1.0), "{0:F2"},
        {Format("{-1}", 1), "{-1}"},
        {Format("{0,}", 1), "{0,}"},
        {Format("}{", 1), "}{"},
        {Format("{99999999999999}", 1), "{99999999999999}"},
        {Format("{0}"), "{0}"},
        {Format("{ 0}", 5), "{ 0}"},
    });
}

TEST(Format, IntegerFormats) {
    // The D width counts digits and not the sign, so -5 with D3 is "-005". The smallest int64 has
    // no positive counterpart in its type, so grouping cannot simply negate it. The largest uint64
    // would print as -1 if it passed through a signed type.
    ExpectRows({
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0:D2}", 0), "00"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1000), "-1,000"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:F2}", 5), "5.00"},
        {Format("{0:0}", 42), "42"},
        {Format("{0:00}", 7), "07"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255), "00ff"},
        {Format("{0}", uint64_t{18446744073709551615ull}), "18446744073709551615"},
    });
}

TEST(Format, FixedRoundsHalfAwayFromTheExactValue) {
    // Rounding looks at the exact binary value, not at its decimal spelling. 0.125 is a true half
    // and goes up to 0.13, while 1.005 is stored slightly below its spelling and gives 1.00.
    // Rounding comes before grouping, so 999.5 becomes "1,000". The minus sign is dropped when all
    // digits round to zero, as with -0.001.
    ExpectRows({
        // exact binary halves round away from zero
        {FormatNumber(0.125, "F2"), "0.13"},
        {FormatNumber(0.375, "F2"), "0.38"},
        {FormatNumber(-0.125, "F2"), "-0.13"},
        {FormatNumber(2.5, "F0"), "3"},
        {FormatNumber(-2.5, "F0"), "-3"},
        {FormatNumber(0.25, "F1"), "0.3"},
        {FormatNumber(0.125f, "F2"), "0.13"},
        // decimal "halves" that are just below in binary round down
        {FormatNumber(1.005, "F2"), "1.00"},
        {FormatNumber(1.005f, "F2"), "1.00"},
        {FormatNumber(2.675, "F2"), "2.67"},
        {FormatNumber(0.35, "F1"), "0.3"},
        {FormatNumber(0.35f, "F1"), "0.3"},
        {FormatNumber(0.15, "F1"), "0.1"},
        // ... and ones just above round up
        {FormatNumber(0.45, "F1"), "0.5"},
        {FormatNumber(1.45f, "F1"), "1.5"},
        // carries and signs
        {FormatNumber(9.995, "F2"), "9.99"},
        {FormatNumber(9.9951, "F2"), "10.00"},
        {FormatNumber(999.96, "F1"), "1000.0"},
        {FormatNumber(-0.001, "F2"), "0.00"},
        {FormatNumber(-0.0, "F1"), "0.0"},
        {FormatNumber(1e20, "F1"), "100000000000000000000.0"},
        {FormatNumber(123.456, "F"), "123.46"},
        {FormatNumber(1234567.891, "N2"), "1,234,567.89"},
        {FormatNumber(999.5, "N0"), "1,000"},
        {FormatNumber(-1234567.5, "N0"), "-1,234,568"},
        {FormatNumber(0.5, "P0"), "50 %"},
        {FormatNumber(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN"},
        {FormatNumber(-std::numeric_limits<float>::infinity(), "F2"), "-Infinity"},
        {FormatNumber(1.5f, "D2"), "1.5"},  // integer-only format on a float: its default text
    });
}

TEST(Format, CustomPatterns) {
    // Patterns round the same way as F. A 0 forces a digit and a # shows one only where needed, so
    // 0.5 with "#.##" loses its leading zero. The percent sign multiplies by 100 first: 0.256
    // becomes 25.6, then 26%. Sections separated by semicolons serve positive, negative and zero
    // values, and the negative one brings its own marks, hence "(3)" without a minus.
    ExpectRows({
        {FormatNumber(2.5, "0"), "3"},
        {FormatNumber(-0.4, "0"), "0"},
        {FormatNumber(-0.5, "0"), "-1"},
        {FormatNumber(0.25, "0.0"), "0.3"},
        {FormatNumber(0.05, "0.0"), "0.1"},
        {FormatNumber(12.34f, "0.0"), "12.3"},
        {FormatNumber(7.0, "0.0"), "7.0"},
        {FormatNumber(1.5, "0.##"), "1.5"},
        {FormatNumber(1.0, "0.##"), "1"},
        {FormatNumber(0.5, "#.##"), ".5"},
        {FormatNumber(1234.0, "#,##0"), "1,234"},
        {FormatNumber(0.256, "0%"), "26%"},
        {FormatNumber(3.0, "x0'°'"), "x3°"},
        {FormatNumber(-3.0, "0;(0)"), "(3)"},
        {FormatNumber(0.0, "0;(0);zero"), "zero"},
    });
}

TEST(Format, DefaultTextOfFloatAndDouble) {
    // Default text keeps 7 significant digits for float and 15 for double, which hides binary
    // noise: 0.1 + 0.2 shows as 0.3, while R shows all 17 digits. Numbers with more whole digits
    // than that switch to an exponent, so 16777216.0f becomes 1.677722E+07 but 1234567.0f stays
    // plain. Small values switch between 0.0001 and 0.000015.
    ExpectRows({
        {ToText(0.1f), "0.1"},
        {ToText(0.3f), "0.3"},
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(1.0f / 3.0f), "0.3333333"},
        {ToText(2.0f / 3.0f), "0.6666667"},
        {ToText(100.0f), "100"},
        {ToText(-2.5f), "-2.5"},
        {ToText(123456.7f), "123456.7"},
        {ToText(1234567.0f), "1234567"},
        {ToText(1234567.5f), "1234568"},
        {ToText(16777216.0f), "1.677722E+07"},
        {ToText(1e10f), "1E+10"},
        {ToText(1.5e-5f), "1.5E-05"},
        {ToText(0.0001f), "0.0001"},
        {ToText(-0.0f), "0"},
        {ToText(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {ToText(std::numeric_limits<float>::infinity()), "Infinity"},
        {ToText(0.1 + 0.2), "0.3"},
        {ToText(1.0 / 3.0), "0.333333333333333"},
        {ToText(1e15), "1E+15"},
        {ToText(123456789012345.0), "123456789012345"},
        {ToText(1.0), "1"},
        {ToText(-1e-7), "-1E-07"},
        {ToText(0.5), "0.5"},
        {Format("{0} {1}", 0.1f, 0.1), "0.1 0.1"},
        {FormatNumber(0.1, "R"), "0.1"},
        {FormatNumber(0.1 + 0.2, "R"), "0.30000000000000004"},
        {FormatNumber(16777216.0f, "R"), "16777216"},
        {FormatNumber(1234.5678, "G3"), "1.23E+03"},
        {FormatNumber(1.5, "E2"), "1.50E+000"},
    });
}

TEST(Format, DatesInRoundTripAndGeneralForm) {
    const auto d = engine::DateTime::Local(2026, 12, 18, 2, 3, 4, 9 * 60);
    // The "u" form converts to UTC, so 02:03 at +09:00 becomes 17:03 on the day before. FFF drops
    // trailing zeros, and the dot as well if nothing is left: 250 ms prints ".25" and 0 ms prints
    // nothing. Quoted text and a character after a backslash are copied as they are.
    ExpectRows({
        {Format("{0:O}", d), "2026-12-18T02:03:04.0000000+09:00"},
        {Format("{0}", d), "12/18/2026 02:03:04"},
        {Format("{0:yyyy-MM-dd HH:mm}", d), "2026-12-18 02:03"},
        {Format("{0:O}", engine::DateTime::MinValue()), "0001-01-01T00:00:00.0000000"},
        {Format("{0}", engine::TimeSpan(1, 2, 3, 4)), "1.02:03:04"},
        {d.ToString("s"), "2026-12-18T02:03:04"},
        {d.ToString("u"), "2026-12-17 17:03:04Z"},
        {d.ToString("hh:mm tt"), "02:03 AM"},
        {d.ToString("ddd, dd MMM yyyy"), "Fri, 18 Dec 2026"},
        {d.AddMilliseconds(250).ToString("HH:mm:ss.FFF"), "02:03:04.25"},
        {d.ToString("HH:mm:ss.FFF"), "02:03:04"},
        {d.ToString("zzz 'lit' \"y\" \\h"), "+09:00 lit y h"},
    });
}

TEST(Format, GuidTextIsVersion4AndLeavesGameplayStreamAlone) {
    auto& gameplay = engine::Random::Gameplay();
    gameplay.Seed(77);
    // Taken after seeding and before the first id, so any draw from this stream by the ids would
    // show up in the comparison at the end.
    const auto before = gameplay.GetState();
    // The third group must start with 4, the version digit, and the fourth with 8, 9, a or b,
    // whose top two bits are 10 as the variant requires.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string g = engine::NewGuidText();
        EXPECT_TRUE(std::regex_match(g, shape)) << g;
        seen.insert(g);
    }
    // The set drops duplicates, so a size of 200 means that no id was repeated.
    EXPECT_EQ(seen.size(), 200u);
    const auto after = gameplay.GetState();
    EXPECT_TRUE(std::equal(std::begin(before.s), std::end(before.s), std::begin(after.s)));
}

}  // namespace
