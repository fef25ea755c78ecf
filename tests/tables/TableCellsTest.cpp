/*
 * Tests the conversion between table cell text and typed values. Integer and float parsing is
 * compared with std::from_chars through Reference(), on chosen edge cases and on many generated
 * decimals. Separate tests cover what the cell parser refuses on its own terms and the round trip
 * through FormatCell.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>

#include "data/tables/TableCells.h"
#include "data/tables/TableEnums.h"

using starhold::tables::FormatCell;
using starhold::tables::ParseCell;

namespace {

// What the general parser gives, as the reference for the loader's fast paths.
template <typename T>
bool Reference(std::string_view text, T& out) {
    // from_chars may stop early and still report success, so the end pointer must be checked:
    // "1.0" read as an integer stops after the 1 and has to count as a failure.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Comparing bit patterns tells -0 from 0, which == on floats would treat as equal.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(TableCells, IntCellsMatchTheGeneralParser) {
    for (const char* text : {"0", "-0", "7", "-12", "2147483647", "-2147483648", "2147483648", "-2147483649",
                             "99999999999", "", "-", "+1", "1.0", " 1", "1 ", "0x10", "007"}) {
        // 123 serves as a marker; it is not the value of any listed cell, so a write made by a
        // failed parse shows up.
        int32_t fast = 123, ref = 0;
        const bool parsed = ParseCell(text, fast);
        EXPECT_EQ(parsed, Reference<int32_t>(text, ref)) << text;
        if (parsed) {
            EXPECT_EQ(fast, ref) << text;
        } else {
            EXPECT_EQ(fast, 123) << "a failed parse leaves the field alone: " << text;
        }
    }
}

// Short decimals take a fast path; it must give the very float the general parser gives.
TEST(TableCells, FloatCellsMatchTheGeneralParserBitForBit) {
    // An ASSERT inside this lambda leaves only the lambda, so the remaining texts are still
    // checked after a mismatch.
    auto check = [](const std::string& text) {
        float fast = 0, ref = 0;
        const bool parsed = ParseCell(text, fast);
        ASSERT_EQ(parsed, Reference<float>(text, ref)) << text;
        if (parsed) {
            ASSERT_EQ(Bits(fast), Bits(ref)) << text;
        }
    };
    for (const char* text :
         {"0", "-0", "0.1", "0.0715", "394.4", "-1.5", "1.", ".5", "16777215", "9999999", "0.0000001",
          "0.00000000001", "1234567.8", "3.4028235e38", "1e-45", "12,5", "1.2.3"})
        check(text);
    std::mt19937 rng(20261226);
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + static_cast<int>(rng() % 8);
        std::string text = rng() % 4 == 0 ? "-" : "";
        // A point of 0 or of digits adds no dot, so whole numbers are generated too. With 3 digits
        // and point 1 the text has the form d.dd.
        const int point = static_cast<int>(rng() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && point > 0) text += '.';
            text += static_cast<char>('0' + rng() % 10);
        }
        check(text);
    }
}

TEST(TableCells, NonFiniteFloatsAndOddBoolsAreRejected) {
    float f = 2;
    // from_chars itself accepts inf and nan, so these cells cannot be compared with Reference()
    // and are listed here.
    for (const char* text : {"inf", "-inf", "nan", "1e39", ""}) EXPECT_FALSE(ParseCell(text, f)) << text;
    bool b = true;
    for (const char* text : {"true", "TRUE", "1", "", "True "}) EXPECT_FALSE(ParseCell(text, b)) << text;
    EXPECT_TRUE(ParseCell("False", b));
    EXPECT_FALSE(b);
}

TEST(TableCells, WrittenCellsReadBack) {
    for (float f : {0.1f, 0.0715f, 394.4f, -1.5e-7f, 3.4028235e38f, 12.0f}) {
        float back = 0;
        ASSERT_TRUE(ParseCell(FormatCell(f), back)) << FormatCell(f);
        EXPECT_EQ(Bits(back), Bits(f));
    }
    EXPECT_EQ(FormatCell(DLL_Datatables::eItemType::IT_TimeBox_3004), "IT_TimeBox_3004");
    DLL_Datatables::eItemType it{};
    EXPECT_TRUE(ParseCell("IT_TimeBox_3004", it));
    EXPECT_EQ(it, DLL_Datatables::eItemType::IT_TimeBox_3004);
    // This text is a prefix of a real name, so enum cells must match in full.
    EXPECT_FALSE(ParseCell("IT_TimeBox_300", it));
}

}  // namespace
