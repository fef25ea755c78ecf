#pragma once
// Cell texts of the table asset: parsing and writing one cell per column type. Numbers are invariant
// (a point as decimal separator), bools are "True"/"False", enums are written by value name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Enum.h"
#include "engine/values/NumberParse.h"

namespace starhold::tables {

// Numbers follow the engine's strict invariant rule; a cell that does not parse leaves `out` alone.
inline bool ParseCell(std::string_view text, int32_t& out) {
    const auto v = engine::ParseInt32(text);
    if (v) out = *v;
    return v.has_value();
}

inline bool ParseCell(std::string_view text, float& out) {
    const auto v = engine::ParseFloat(text);
    if (v) out = *v;
    return v.has_value();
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
