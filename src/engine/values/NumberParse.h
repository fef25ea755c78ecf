#pragma once
// Text to number, by the one rule every reader of stored or typed numbers shares: the invariant form
// (digits, an optional leading '-', a point as decimal separator, an optional exponent for reals), the
// whole text consumed and the value in range and finite. "12abc", " 12", "12 ", "+12", "", "0x1F", "1,5",
// "inf" and "nan" are not numbers. A text that is not a number gives std::nullopt, never a partial value.
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A whole integer text of type Int (signed or unsigned; an unsigned type refuses '-').
template <std::integral Int>
requires(!std::same_as<Int, bool>) std::optional<Int> ParseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Int value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

inline std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

inline std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

namespace number_parse_detail {

// Short plain decimals ("-12.375") read as m / 10^k with m < 2^24 and k <= 10: both are exact, and a
// quotient of two exact values computed in double and then rounded to float is correctly rounded, so this
// gives the float the general parser gives. The table loader reads mostly such cells.
inline std::optional<float> ShortDecimal(std::string_view text) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    uint32_t mantissa = 0;
    int digits = 0, fraction = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(c) - '0';
        if (digit > 9 || ++digits > 7) return std::nullopt;
        mantissa = mantissa * 10 + digit;
        if (fraction >= 0) ++fraction;
    }
    if (digits == 0 || fraction > 10) return std::nullopt;
    const double value = static_cast<double>(mantissa) / kPow10[fraction < 0 ? 0 : fraction];
    return static_cast<float>(text[0] == '-' ? -value : value);
}

std::optional<float> GeneralFloat(std::string_view text);

}  // namespace number_parse_detail

// A whole, finite 32-bit real text, rounded once to the nearest float.
inline std::optional<float> ParseFloat(std::string_view text) {
    if (auto v = number_parse_detail::ShortDecimal(text)) return v;
    return number_parse_detail::GeneralFloat(text);
}

// A whole, finite 64-bit real text.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
