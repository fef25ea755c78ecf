/*
 * Strict UTF-8 reading and writing around one decoder. SequenceLength and Decode both wrap
 * DecodeStrict, and NextChar, CharCount, IsValid and MakeValid take their steps from
 * SequenceLength, so they agree on what is well formed. Positions are byte offsets and no state is
 * kept between calls. Writing goes through AppendEncoded, which MakeValid also uses for its
 * replacement characters.
 */
#include "engine/values/Utf8.h"

#include <cstdint>

namespace engine::utf8 {

namespace {

// Lead byte's sequence length and payload bits; 0 for a byte that cannot start a sequence.
struct Lead {
    size_t length;
    uint32_t bits;
};

// Continuation bytes (0x80 to 0xBF) and 0xF8 upward match no pattern and give length 0. C0, C1 and
// F5 to F7 do pass here; the range checks in DecodeStrict turn them down.
Lead ReadLead(unsigned char b) {
    if (b < 0x80) return {1, b};
    if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu};
    if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu};
    if ((b & 0xF8) == 0xF0) return {4, b & 0x07u};
    return {0, 0};
}

bool IsSurrogate(uint32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// Reads the well-formed sequence at pos; length 0 when there is none.
Decoded DecodeStrict(std::string_view text, size_t pos) {
    if (pos >= text.size()) return {kReplacement, 0, false};
    const Lead lead = ReadLead(static_cast<unsigned char>(text[pos]));
    // pos is below the size here, so the subtraction cannot wrap, and the check keeps text[pos +
    // k] inside the text.
    if (lead.length == 0 || lead.length > text.size() - pos) return {kReplacement, 0, false};
    uint32_t cp = lead.bits;
    for (size_t k = 1; k < lead.length; ++k) {
        const auto c = static_cast<unsigned char>(text[pos + k]);
        if ((c & 0xC0) != 0x80) return {kReplacement, 0, false};
        // Each step adds six payload bits: for E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // The shortest form only: a longer one would let two byte strings spell one text.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by sequence length. C0 80 decodes to 0, below the two-byte minimum 0x80, and ED A0
    // 80 decodes to the surrogate 0xD800; both are refused.
    if (cp < kMinimum[lead.length] || cp > kMaxCodePoint || IsSurrogate(cp)) return {kReplacement, 0, false};
    return {static_cast<char32_t>(cp), lead.length, true};
}

}  // namespace

size_t SequenceLength(std::string_view text, size_t pos) {
    return DecodeStrict(text, pos).length;
}

size_t NextChar(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    const size_t len = SequenceLength(text, pos);
    return pos + (len == 0 ? 1 : len);
}

Decoded Decode(std::string_view text, size_t pos) {
    Decoded d = DecodeStrict(text, pos);
    // DecodeStrict gives length 0 both for a bad byte and at the end. Only the bad byte is raised
    // to 1, so a loop that adds length moves on and still sees 0 at the end.
    if (d.length == 0 && pos < text.size()) d.length = 1;
    return d;
}

bool IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const size_t len = SequenceLength(text, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

void AppendEncoded(std::string& out, char32_t cp) {
    if (cp > kMaxCodePoint || IsSurrogate(cp)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(char32_t cp) {
    std::string out;
    AppendEncoded(out, cp);
    return out;
}

std::string MakeValid(std::string_view text) {
    std::string out;
    // Only a starting size: an invalid byte grows to the three bytes of U+FFFD, so the result can
    // be longer than the text.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Runs of ASCII go over in one piece.
        size_t run = i;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) ++run;
        if (run > i) {
            out.append(text, i, run - i);
            i = run;
            continue;
        }
        const size_t len = SequenceLength(text, i);
        if (len == 0) {
            AppendEncoded(out, kReplacement);
            // One byte only, so the next byte gets its own try: E2 82 41 becomes two U+FFFD and
            // then "A".
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i = NextChar(text, i)) ++n;
    return n;
}

std::string_view SkipBom(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace engine::utf8
