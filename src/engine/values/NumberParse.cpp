#include "engine/values/NumberParse.h"

#include <cmath>

namespace engine {

namespace {

template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Real value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Infinities and NaN are no amounts: they would poison every sum they enter.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

namespace number_parse_detail {

std::optional<float> GeneralFloat(std::string_view text) {
    return ParseReal<float>(text);
}

}  // namespace number_parse_detail

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

}  // namespace engine
