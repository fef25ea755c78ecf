#pragma once
// Cell texts of the table asset: parsing and writing one cell per column type. Numbers are invariant
// (a point as decimal separator), bools are "True"/"False", enums are written by value name.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Enum.h"

namespace starhold::tables {

inline bool ParseCell(std::string_view text, int32_t& out) {
    // Digits with an optional minus, nothing else: the invariant form the asset writes.
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (i == text.size() || text.size() - i > 10) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    if (text[0] == '-') value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int32_t>(value);
    return true;
}

// Short plain decimals ("-12.375") read as m / 10^k with m < 2^24 and k <= 10: both are exact floats, and a
// quotient of two floats computed in double and then rounded to float is correctly rounded, so this gives
// the same float as the general parser. Anything else goes to the general parser.
inline bool ParseShortDecimal(std::string_view text, float& out) {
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
        if (digit > 9 || ++digits > 7) return false;
        mantissa = mantissa * 10 + digit;
        if (fraction >= 0) ++fraction;
    }
    if (digits == 0 || fraction > 10) return false;
    const double value = static_cast<double>(mantissa) / kPow10[fraction < 0 ? 0 : fraction];
    out = static_cast<float>(text[0] == '-' ? -value : value);
    return true;
}

// The general float parser behind ParseCell.
bool ParseFloatCell(std::string_view text, float& out);

inline bool ParseCell(std::string_view text, float& out) {
    return ParseShortDecimal(text, out) || ParseFloatCell(text, out);
}

bool ParseCell(std::string_view text, bool& out);
bool ParseCell(std::string_view text, std::string& out);

// An enum's names in an open-addressing table built once: the linear name table is too slow for large
// sheets, and a general hash map spends most of its time hashing and comparing.
template <engine::NamedEnum E>
class EnumNameIndex {
  public:
    static const EnumNameIndex& Get() {
        static const EnumNameIndex index;
        return index;
    }

    bool Find(std::string_view name, E& out) const {
        for (std::size_t i = Hash(name) & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.name.data() == nullptr) return false;
            if (slot.name.size() == name.size() && slot.name == name) {
                out = slot.value;
                return true;
            }
        }
    }

  private:
    struct Slot {
        std::string_view name;  // null data: empty slot
        E value{};
    };

    EnumNameIndex() {
        const auto entries = engine::EnumEntries<E>();
        std::size_t size = 4;
        while (size < entries.size() * 2) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        for (const auto& e : entries) {
            std::size_t i = Hash(e.name) & mask_;
            while (slots_[i].name.data() != nullptr) i = (i + 1) & mask_;
            slots_[i] = Slot{e.name, e.value};
        }
    }

    static std::size_t Hash(std::string_view s) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

template <engine::NamedEnum E>
bool ParseCell(std::string_view text, E& out) {
    return EnumNameIndex<E>::Get().Find(text, out);
}

void AppendCell(std::string& out, int32_t value);
void AppendCell(std::string& out, float value);
void AppendCell(std::string& out, bool value);
void AppendCell(std::string& out, const std::string& value);
template <engine::NamedEnum E>
void AppendCell(std::string& out, E value) {
    out += engine::EnumName(value);
}

template <typename T>
std::string FormatCell(const T& value) {
    std::string out;
    AppendCell(out, value);
    return out;
}

// The column type as the asset's messages name it: "int32", "float32", "bool", "text" or the enum's name.
constexpr std::string_view CellTypeName(const int32_t*) {
    return "int32";
}
constexpr std::string_view CellTypeName(const float*) {
    return "float32";
}
constexpr std::string_view CellTypeName(const bool*) {
    return "bool";
}
constexpr std::string_view CellTypeName(const std::string*) {
    return "text";
}
template <engine::NamedEnum E>
constexpr std::string_view CellTypeName(const E*) {
    return engine::EnumTypeName<E>();
}

}  // namespace starhold::tables
