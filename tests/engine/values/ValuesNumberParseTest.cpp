/*
 * Pins the number parsers to one rule: a value comes back only if the whole view is a number that
 * the target type can hold, and otherwise the optional is empty. Junk, integers and reals each
 * have a table, and each text is tried on more than one type, so a number that fits the wide type
 * and not the narrow one is settled in a single row.
 */
#include "engine/values/NumberParse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Texts that are no number of any kind: trailing or leading junk, other cultures, other bases.
const char* const kNotNumbers[] = {"",    "-",   "+1",   " 1",  "1 ",   "12abc", "abc", "1,5", "0x1F",
                                   "1_0", "--1", "1-",   "\t1", "1\n",  "١٢",    "1e",  "e5",  ".",
                                   "inf", "nan", "-inf", "NaN", "1..2", "1.2.3", "0b1", "1e+"};

TEST(NumberParse, JunkIsNoNumberForAnyType) {
    for (const char* text : kNotNumbers) {
        const std::string_view t(text);
        EXPECT_EQ(engine::ParseInt32(t), std::nullopt) << "'" << text << "'";
        EXPECT_EQ(engine::ParseInt64(t), std::nullopt) << "'" << text << "'";
        EXPECT_EQ(engine::ParseFloat(t), std::nullopt) << "'" << text << "'";
        EXPECT_EQ(engine::ParseDouble(t), std::nullopt) << "'" << text << "'";
    }
    // A text view that stops before the junk is a number: the rule is about the view, not the buffer.
    EXPECT_EQ(engine::ParseInt32(std::string_view("12abc", 2)), 12);
}

TEST(NumberParse, IntegersInRangeOnly) {
    struct Row {
        const char* text;
        std::optional<int64_t> int32;
        std::optional<int64_t> int64;
    };
    // The int32 limits are accepted and the numbers one past them are refused for int32 but still
    // read as int64. A point or an exponent rules a text out as an integer even when its value is
    // whole, as with 1e3.
    const Row rows[] = {
        {"0", 0, 0},
        {"-0", 0, 0},
        {"007", 7, 7},
        {"-12", -12, -12},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"-2147483649", std::nullopt, -2147483649LL},
        {"9223372036854775807", std::nullopt, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::nullopt, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        const auto i32 = engine::ParseInt32(r.text);
        const auto i64 = engine::ParseInt64(r.text);
        EXPECT_EQ(i32.has_value(), r.int32.has_value()) << r.text;
        // A difference in presence is already reported above, so the values are compared only when
        // both exist.
        if (i32 && r.int32) {
            EXPECT_EQ(*i32, *r.int32) << r.text;
        }
        EXPECT_EQ(i64, r.int64) << r.text;
    }
    EXPECT_EQ(engine::ParseInteger<uint8_t>("255"), uint8_t{255});
    EXPECT_EQ(engine::ParseInteger<uint8_t>("256"), std::nullopt);
    // A minus sign is refused for an unsigned type; it does not wrap round to 4294967295.
    EXPECT_EQ(engine::ParseInteger<uint32_t>("-1"), std::nullopt);
}

TEST(NumberParse, RealsAreWholeAndFinite) {
    struct Row {
        const char* text;
        std::optional<float> f;
        std::optional<double> d;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216 while the double
    // keeps it. 1e39 is beyond the float range and 1e309 beyond the double range: overflow gives
    // no value, not infinity.
    const Row rows[] = {
        {"1.5", 1.5f, 1.5},
        {"-0.25", -0.25f, -0.25},
        {"1.", 1.0f, 1.0},
        {".5", 0.5f, 0.5},
        {"1e3", 1000.0f, 1000.0},
        {"2.5E-1", 0.25f, 0.25},
        {"0.1", 0.1f, 0.1},
        {"16777217", 16777216.0f, 16777217.0},
        {"3.4028235e38", 3.4028235e38f, 3.4028235e38},
        {"1e39", std::nullopt, 1e39},
        {"1e308", std::nullopt, 1e308},
        {"1e309", std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        // Compared exactly, without a tolerance: the parsed value must be the one the literal
        // denotes, even for 0.1.
        EXPECT_EQ(engine::ParseFloat(r.text), r.f) << r.text;
        EXPECT_EQ(engine::ParseDouble(r.text), r.d) << r.text;
    }
}

}  // namespace
