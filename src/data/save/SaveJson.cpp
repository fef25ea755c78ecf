/*
 * Turns JSON trees and single values into compact text, and stored text back into trees and typed
 * values. Writing has two routes: DumpTo walks a finished tree, while the emitters in detail serve
 * the header's direct writer, which builds none. Both must give the same characters, so a change
 * to number, string or date text on one route has to be made on the other. Reading goes through
 * Parse, which checks depth before building the tree; the Read functions then convert single nodes
 * and report failure by returning false. Nothing is kept between calls.
 */
#include "data/save/SaveJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/values/Utf8.h"

namespace SaveJson {

namespace {

void AppendHex4(std::string& out, unsigned value) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u00";
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

// Invalid UTF-8 becomes U+FFFD: a text the parser would refuse must never reach the store.
void AppendStringImpl(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        // Plain printable ASCII goes over in one piece.
        size_t run = i;
        while (run < s.size()) {
            const auto r = static_cast<unsigned char>(s[run]);
            if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\') break;
            ++run;
        }
        if (run > i) {
            out.append(s.data() + i, run - i);
            i = run;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t len = engine::utf8::SequenceLength(s, i);
            if (len == 0) {
                out += "\xEF\xBF\xBD";
                // Skipping one byte, not a guessed length, lets the scan pick up again at the next
                // valid character; each bad byte gets its own replacement.
                ++i;
            } else {
                out.append(s.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    AppendHex4(out, c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

template <typename T>
void AppendNumber(std::string& out, T value) {
    std::array<char, 64> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), ptr);
}

// The tree stores floats widened to double, so a value that survives the trip through float is
// written in its 32-bit form. The float 0.1 sits in the tree as 0.10000000149011612 and comes out
// as 0.1, matching AppendFloat.
void AppendFloating(std::string& out, double value) {
    const auto f = static_cast<float>(value);
    if (std::isfinite(value) && static_cast<double>(f) == value) {
        out += FloatText(f);
        return;
    }
    if (std::isnan(value) || std::isinf(value)) {
        AppendStringImpl(out, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    std::array<char, 64> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    std::string_view text(buf.data(), static_cast<size_t>(ptr - buf.data()));
    out.append(text);
    // Without a point or exponent the parser would read the number back as an integer: 30 becomes
    // 30.0, while 1e+20 already has its exponent and stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

namespace detail {

void AppendString(std::string& out, std::string_view s) {
    AppendStringImpl(out, s);
}

void AppendInt(std::string& out, int64_t value) {
    AppendNumber(out, value);
}

// Gives the same text as FloatText but appends straight to the output, without a temporary string.
// The two must change together.
void AppendFloat(std::string& out, float value) {
    if (std::isnan(value) || std::isinf(value)) {
        AppendStringImpl(out, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    std::array<char, 32> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    const std::string_view text(buf.data(), static_cast<size_t>(ptr - buf.data()));
    out.append(text);
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Mirrors the date branch of ToJson. A zero tick count with a kind other than Unspecified still
// takes the round-trip form.
void AppendDate(std::string& out, const engine::DateTime& value) {
    if (value.Ticks() == 0 && value.Kind() == engine::DateTimeKind::Unspecified)
        AppendStringImpl(out, "0001-01-01T00:00:00");
    else
        AppendStringImpl(out, value.ToRoundTrip());
}

}  // namespace detail

// JSON has no literal for non-finite numbers, so they become strings with the quotes already
// included; a caller must not quote the result again. ReadFloat accepts the same three names.
std::string FloatText(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    std::array<char, 32> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    std::string text(buf.data(), ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Recurses once per nesting level and appends to whatever the string already holds.
void DumpTo(const Json& value, std::string& out) {
    switch (value.type()) {
        case Json::value_t::null:
            out += "null";
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            AppendNumber(out, value.get<int64_t>());
            break;
        case Json::value_t::number_unsigned:
            AppendNumber(out, value.get<uint64_t>());
            break;
        case Json::value_t::number_float:
            AppendFloating(out, value.get<double>());
            break;
        case Json::value_t::string:
            AppendStringImpl(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ',';
                first = false;
                DumpTo(item, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            // The ordered tree keeps its members in insertion order, which is what carries the
            // declared member order into the text.
            for (const auto& [k, v] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendStringImpl(out, k);
                out += ':';
                DumpTo(v, out);
            }
            out += '}';
            break;
        }
        // Binary and discarded nodes have no JSON text; null keeps the output parseable.
        default:
            out += "null";
            break;
    }
}

std::string Dump(const Json& value) {
    std::string out;
    out.reserve(4096);
    DumpTo(value, out);
    return out;
}

// Tracks just whether it is inside a string and how many brackets are open. For {"a":[1,"]"]} the
// depth goes 1, 2, skips the quoted bracket, then returns to 0, so the result is 2.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '{':
            case '[':
                deepest = std::max(deepest, ++depth);
                break;
            case '}':
            case ']':
                // Stray closing brackets must not push the count below zero, or they would hide
                // later openings: ]][[ gives 2, not 0.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

// Empty text leaves the output tree untouched; the other failures reset it to null, so no
// discarded node reaches the caller.
bool Parse(std::string_view text, Json& out, std::string& error) {
    if (text.empty()) {
        error = "empty text";
        return false;
    }
    // Before the parser: the tree it builds and every walk over it recurse once per level.
    if (NestingDepth(text) > kMaxNesting) {
        error = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
        out = Json();
        return false;
    }
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        error = "not valid JSON";
        out = Json();
        return false;
    }
    return true;
}

namespace detail {

// The output is written only on success, so a caller's value survives a refused node.
bool ReadInt64(const Json& j, int64_t& out) {
    // The library reports unsigned numbers as integers too, hence the second test. The parser
    // stores 5 as unsigned and -5 as signed, so non-negative numbers take the next branch, with
    // its overflow check.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        out = j.get<int64_t>();
        return true;
    }
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written as a float still counts; a fraction does not.
        const double d = j.get<double>();
        // The bound lies just under the int64 limit of about 9.22e18, which keeps the cast below
        // defined. 3.0 is read as 3; 3.5 is refused.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e18) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

bool ReadFloat(const Json& j, float& out) {
    if (j.is_number_float()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    // Must come before the integer test, which also matches unsigned nodes and would read values
    // above the int64 maximum as signed.
    if (j.is_number_unsigned()) {
        out = static_cast<float>(j.get<uint64_t>());
        return true;
    }
    if (j.is_number_integer()) {
        out = static_cast<float>(j.get<int64_t>());
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

// Parses into a temporary first, so a malformed date leaves the member at its earlier value.
bool ReadDate(const Json& j, engine::DateTime& out) {
    if (!j.is_string()) return false;
    auto parsed = engine::DateTime::Parse(j.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

}  // namespace detail

}  // namespace SaveJson
