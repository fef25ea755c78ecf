#pragma once
// UTF-8 character steps: the one place that knows how a character is laid out in bytes.
//
// Valid means the well-formed form only: no overlong sequence, no surrogate (U+D800..U+DFFF), nothing above
// U+10FFFF, no sequence cut short. Anything else counts byte by byte as invalid, so a walk over damaged text
// always moves forward and each bad byte becomes one U+FFFD where text is repaired.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The character that stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;
// The largest code point.
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

// One character read from text.
struct Decoded {
    char32_t codePoint = kReplacement;  // kReplacement when not valid
    size_t length = 0;  // bytes taken: the sequence, or 1 for an invalid byte; 0 only at the end
    bool valid = false;
};

// Bytes of the well-formed sequence starting at text[pos], or 0 when there is none (invalid, truncated, or
// pos at or past the end).
size_t SequenceLength(std::string_view text, size_t pos);

// Index of the character after the one at pos: a valid sequence is stepped whole, an invalid byte alone.
// Never past text.size(); pos at or past the end returns text.size().
size_t NextChar(std::string_view text, size_t pos);

// The character at text[pos]; an invalid byte reads as kReplacement with length 1.
Decoded Decode(std::string_view text, size_t pos);

// True when the whole text is well-formed UTF-8.
bool IsValid(std::string_view text);

// Appends the UTF-8 form of cp; a surrogate or a value above kMaxCodePoint appends kReplacement instead.
void AppendEncoded(std::string& out, char32_t cp);
// The UTF-8 form of cp, as AppendEncoded.
std::string Encode(char32_t cp);

// The text with every byte that is not part of a well-formed sequence replaced by U+FFFD; valid text is
// returned unchanged.
std::string MakeValid(std::string_view text);

// Number of characters, counting each invalid byte as one.
size_t CharCount(std::string_view text);

// The text without the byte-order mark some editors write at the start of a file.
std::string_view SkipBom(std::string_view text);

}  // namespace engine::utf8
