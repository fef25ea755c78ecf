/*
 * Pins the UTF-8 helpers to the well-formed byte sequences: shortest form only, no surrogates,
 * nothing above U+10FFFF. One table feeds the same texts to validation, repair and counting, and
 * the later tests walk a mixed string, round-trip single code points and strip a leading byte
 * order mark. The rule that ties them together is that each bad byte counts as one character of
 * length 1, so decoding, stepping, counting and repairing must agree on where characters begin.
 */
#include "engine/values/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace utf8 = engine::utf8;

// Three bytes long, so a repair can make a text longer: one bad byte turns into three.
const std::string kFffd = "\xEF\xBF\xBD";

struct Case {
    const char* what;
    // A hex escape swallows all hex digits that follow it, so a text with a letter such as a or b
    // right after an escape is written as two adjacent literals.
    std::string text;
    bool valid;
    std::string repaired;  // MakeValid's result
};

// Each malformed form next to its nearest well-formed neighbour, so an off-by-one bound shows.
const std::vector<Case> kCases = {
    {"empty", "", true, ""},
    {"ascii", "abc", true, "abc"},
    {"two bytes", "\xC3\xA9", true, "\xC3\xA9"},
    {"three bytes", "\xED\x95\x9C", true, "\xED\x95\x9C"},
    {"four bytes", "\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
    {"smallest two-byte", "\xC2\x80", true, "\xC2\x80"},
    {"overlong two-byte slash", "\xC0\xAF", false, kFffd + kFffd},
    {"overlong two-byte top", "\xC1\xBF", false, kFffd + kFffd},
    {"smallest three-byte", "\xE0\xA0\x80", true, "\xE0\xA0\x80"},
    {"overlong three-byte", "\xE0\x9F\xBF", false, kFffd + kFffd + kFffd},
    {"smallest four-byte", "\xF0\x90\x80\x80", true, "\xF0\x90\x80\x80"},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", false, kFffd + kFffd + kFffd + kFffd},
    {"last before surrogates", "\xED\x9F\xBF", true, "\xED\x9F\xBF"},
    {"first surrogate", "\xED\xA0\x80", false, kFffd + kFffd + kFffd},
    {"last surrogate", "\xED\xBF\xBF", false, kFffd + kFffd + kFffd},
    {"first after surrogates", "\xEE\x80\x80", true, "\xEE\x80\x80"},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
    {"U+110000", "\xF4\x90\x80\x80", false, kFffd + kFffd + kFffd + kFffd},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", false, kFffd + kFffd + kFffd + kFffd + kFffd},
    {"0xFF",
     "a\xFF"
     "b",
     false, "a" + kFffd + "b"},
    {"lone continuation",
     "\x80"
     "a",
     false, kFffd + "a"},
    {"truncated two-byte at end", "a\xC3", false, "a" + kFffd},
    {"truncated three-byte at end", "a\xE2\x82", false, "a" + kFffd + kFffd},
    {"truncated four-byte at end", "\xF0\x9F\x98", false, kFffd + kFffd + kFffd},
    {"truncated sequence before ascii", "\xE2\x82x", false, kFffd + kFffd + "x"},
    {"valid after invalid", "\xFF\xC3\xA9", false, kFffd + "\xC3\xA9"},
};

// Example from the table: E0 9F BF would stand for U+07FF, which fits in two bytes, so it is
// overlong. E0 is refused because of the 9F after it, then 9F and BF are stray continuation bytes,
// and the repair holds three replacements.
TEST(Utf8, ValidityAndRepairFollowTheWellFormedForm) {
    for (const Case& c : kCases) {
        EXPECT_EQ(utf8::IsValid(c.text), c.valid) << c.what;
        const std::string repaired = utf8::MakeValid(c.text);
        EXPECT_EQ(repaired, c.repaired) << c.what;
        // The replacements must be well formed themselves and must not form a bad sequence with
        // the bytes kept around them.
        EXPECT_TRUE(utf8::IsValid(repaired)) << c.what;
        // Stepping visits each character of the repaired text once, each bad byte as one character.
        EXPECT_EQ(utf8::CharCount(c.text), utf8::CharCount(repaired)) << c.what;
    }
}

TEST(Utf8, DecodeReadsCodePointsAndStepsOverBadBytesOneAtATime) {
    // Four good characters of 1, 2, 3 and 4 bytes, then the three bytes of a surrogate and a
    // sequence cut after two: 4 + 3 + 2 = 9 steps.
    const std::string text =
        std::string("A\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80") + "\xED\xA0\x80" + "\xE2\x82";
    std::vector<char32_t> got;
    std::vector<size_t> lengths;
    for (size_t i = 0; i < text.size();) {
        const utf8::Decoded d = utf8::Decode(text, i);
        got.push_back(d.codePoint);
        lengths.push_back(d.length);
        // A length of 0 inside the text would keep the loop from ending, so the test stops here in
        // that case.
        ASSERT_GT(d.length, 0u);
        EXPECT_EQ(utf8::NextChar(text, i), i + d.length);
        i += d.length;
    }
    const std::vector<char32_t> want = {0x41, 0xE9, 0xD55C, 0x1F600, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD};
    const std::vector<size_t> wantLengths = {1, 2, 3, 4, 1, 1, 1, 1, 1};
    EXPECT_EQ(got, want);
    EXPECT_EQ(lengths, wantLengths);
    // At the end or beyond it NextChar stays at the size and Decode reports length 0, so a loop
    // can stop on either.
    EXPECT_EQ(utf8::NextChar(text, text.size()), text.size());
    EXPECT_EQ(utf8::NextChar(text, text.size() + 5), text.size());
    EXPECT_EQ(utf8::Decode(text, text.size()).length, 0u);
    EXPECT_EQ(utf8::SequenceLength(text, 1), 2u);
    EXPECT_EQ(utf8::SequenceLength(text, 2), 0u) << "a continuation byte starts no sequence";
    // A view that ends inside a sequence is truncated, whatever the bytes after it hold.
    const std::string_view cut("\xE2\x82\xAC", 2);
    EXPECT_FALSE(utf8::IsValid(cut));
    // One byte and not two: E2 is bad without its full sequence, and 82 is then a stray
    // continuation byte, hence two replacements below.
    EXPECT_EQ(utf8::NextChar(cut, 0), 1u);
    EXPECT_EQ(utf8::MakeValid(cut), kFffd + kFffd);
}

TEST(Utf8, EncodeRoundTripsAndRefusesWhatIsNoCharacter) {
    // Both sides of each change in length (7F and 80, 7FF and 800, FFFF and 10000), the edges of
    // the surrogate gap, and both ends of the whole range.
    for (char32_t cp : {0x0u, 0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu,
                        0x10000u, 0x10FFFFu}) {
        const std::string s = utf8::Encode(cp);
        ASSERT_TRUE(utf8::IsValid(s)) << static_cast<uint32_t>(cp);
        const utf8::Decoded d = utf8::Decode(s, 0);
        // The flag is needed besides the code point, because a bad byte also decodes to U+FFFD,
        // which stands in this list as a character in its own right.
        EXPECT_TRUE(d.valid);
        EXPECT_EQ(d.codePoint, cp);
        EXPECT_EQ(d.length, s.size());
    }
    // The first and last surrogate, the first value past the top, and all bits set.
    for (char32_t cp : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu})
        EXPECT_EQ(utf8::Encode(cp), kFffd) << static_cast<uint32_t>(cp);
}

TEST(Utf8, SkipBomDropsOnlyALeadingMark) {
    EXPECT_EQ(utf8::SkipBom("\xEF\xBB\xBFKey\tText"), "Key\tText");
    EXPECT_EQ(utf8::SkipBom("Key\xEF\xBB\xBF"), "Key\xEF\xBB\xBF");
    // Two of the mark's three bytes are no mark, so they stay; SkipBom does not repair the text.
    EXPECT_EQ(utf8::SkipBom("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(utf8::SkipBom(""), "");
}

}  // namespace
