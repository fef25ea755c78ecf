/*
 * Splits label text into tags and plain bytes, and turns it into coloured, bold runs or into bare
 * text. Parse and Strip both walk the bytes and ask TagLength at each position whether a tag
 * starts there, so they agree on what counts as a tag. TagLength in turn relies on ParseColor to
 * tell a colour tag from ordinary bracketed text.
 */
#include "ui/Markup.h"

namespace engine::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Markup::ParseColor(std::string_view hex) {
    // An even length also keeps hex[i + 1] in range. "FF8000" fills v with 255, 128 and 0 and
    // leaves the alpha at 255.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                            static_cast<uint8_t>(v[2]), static_cast<uint8_t>(v[3]));
}

size_t Markup::TagLength(std::string_view text, size_t pos) {
    if (pos >= text.size() || text[pos] != '[') return 0;
    size_t close = text.find(']', pos + 1);
    if (close == std::string_view::npos) return 0;
    // In "[[b]" the first bracket gives the inner text "[b", which is no tag, so that bracket
    // stays literal and the tag is found one byte later.
    std::string_view inner = text.substr(pos + 1, close - pos - 1);
    if (inner == "-" || inner == "b" || inner == "/b" || ParseColor(inner)) return close - pos + 1;
    return 0;
}

std::vector<TextRun> Markup::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    bool bold = false;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back() && runs.back().bold == bold)
            runs.back().text += pending;
        else
            runs.push_back(TextRun{pending, stack.back(), bold});
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        size_t len = TagLength(text, i);
        if (len == 0) {
            pending += text[i++];
            continue;
        }
        std::string_view inner = text.substr(i + 1, len - 2);
        // The text gathered so far belongs to the look before this tag, so it must go out before
        // the stack or the bold flag changes.
        flush();
        if (inner == "-") {
            // The base colour is never popped, so stack.back() stays valid however many "[-]" tags
            // the text holds.
            if (stack.size() > 1) stack.pop_back();
        } else if (inner == "b") {
            bold = true;
        } else if (inner == "/b") {
            bold = false;
        } else {
            // The tag's colour takes the base alpha unless it names its own.
            Color c = *ParseColor(inner);
            if (inner.size() == 6) c.a = base.a;
            stack.push_back(c);
        }
        i += len;
    }
    flush();
    return runs;
}

std::string Markup::Strip(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t len = TagLength(text, i);
        if (len == 0)
            out += text[i++];
        else
            i += len;
    }
    return out;
}

}  // namespace engine::ui
