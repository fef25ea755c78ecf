#pragma once
// One name table per enum, generated from a single list: the enum, its names and values come from the
// same X-macro, so they cannot drift. The save document, the table asset and formatting read it.
//
//   #define eColour_LIST(X) X(C_Red, 0) X(C_Blue, 5)
//   STARHOLD_ENUM(eColour, eColour_LIST)
//
// declares `enum class eColour : int32_t` in the current namespace plus its table, found by lookup on
// the enum type from anywhere (argument-dependent lookup on a pointer of the enum's type).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

#define STARHOLD_ENUM_DECL_(name, value) name = value,
#define STARHOLD_ENUM_ENTRY_(name, value) ::engine::EnumEntry<EnumSelf_>{EnumSelf_::name, #name},

#define STARHOLD_ENUM(Type, LIST)                                                          \
    enum class Type : int32_t { LIST(STARHOLD_ENUM_DECL_) };                               \
    inline std::span<const ::engine::EnumEntry<Type>> StarholdEnumEntries(const Type*) { \
        using EnumSelf_ = Type;                                                            \
        static const ::engine::EnumEntry<Type> entries[] = {LIST(STARHOLD_ENUM_ENTRY_)};   \
        return entries;                                                                    \
    }                                                                                      \
    inline constexpr std::string_view StarholdEnumTypeName(const Type*) { return #Type; }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(const E* p) { StarholdEnumEntries(p); };

// Every value of the enum in declaration order.
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return StarholdEnumEntries(static_cast<const E*>(nullptr));
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return StarholdEnumTypeName(static_cast<const E*>(nullptr));
}

// The value's name; a value outside the list reads as its number (as the game's formatting shows it).
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<int32_t>(value));
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return true;
    return false;
}

// By exact name only.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumEntries<E>())
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr int32_t EnumValue(E value) {
    return static_cast<int32_t>(value);
}

}  // namespace engine
