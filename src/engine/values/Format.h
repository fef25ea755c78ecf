#pragma once
// Text of numbers, dates and composite formats in the invariant culture, as the game writes them.
//
//   Format("{0}/{1,4}: {2:F2}", 3, "ab", 1.005)  ->  "3/  ab: 1.00"
//
// A placeholder "{index[,alignment][:format]}" takes argument `index`; "{{" and "}}" are literal braces.
// A malformed placeholder, a stray brace or an index past the arguments never fails: that part of the
// text shows as written. Numbers round half away from zero, from the exact binary value.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"

namespace engine {

// One argument of a composite format.
class FormatArg {
  public:
    struct Signed {
        int64_t v;
    };
    struct Unsigned {
        uint64_t v;
    };
    using Variant = std::variant<Signed, Unsigned, float, double, bool, std::string, DateTime, TimeSpan>;

    FormatArg(bool v) : value_(v) {}
    FormatArg(char v) : value_(std::string(1, v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(DateTime v) : value_(v) {}
    FormatArg(TimeSpan v) : value_(v) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v) {
        if constexpr (std::is_signed_v<T>)
            value_ = Signed{static_cast<int64_t>(v)};
        else
            value_ = Unsigned{static_cast<uint64_t>(v)};
    }
    // Named enums show their value's name; other enums their number.
    template <typename E>
    requires std::is_enum_v<E> FormatArg(E v) {
        if constexpr (NamedEnum<E>)
            value_ = EnumName(v);
        else
            value_ = Signed{static_cast<int64_t>(v)};
    }

    // The argument's text under one format specifier ("" for the default text).
    std::string ToString(std::string_view format) const;

  private:
    Variant value_;
};

// Composite formatting over a list of arguments.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

// Default texts: a float to at most 7 significant digits (its shortest round-trip text when that is
// no longer), a double to at most 15, "1E+10" style past those digits or below 1E-05; "NaN",
// "Infinity", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int32_t value);
std::string ToText(int64_t value);
std::string ToText(uint32_t value);
std::string ToText(uint64_t value);
std::string ToText(bool value);  // "True" / "False"

// One value under a numeric format: standard "D<n>", "F<n>", "N<n>", "G<n>", "E<n>", "P<n>", "X<n>"
// (integers only) and "R", or a custom pattern of '0', '#', '.', ',' and literals ("0", "0.0", "#,##0",
// "0.##", "0%"). A format that does not apply to the value gives its default text.
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(uint64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

// A new random GUID in the form xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx (lower-case hex), from a source
// of its own: drawing one never moves the gameplay or cosmetic stream.
std::string NewGuidText();
// Seeds the GUID source (tests and deterministic headless runs).
void SeedGuidSource(uint64_t seed);

}  // namespace engine
