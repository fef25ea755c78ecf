#pragma once
// Cell texts of the table asset: parsing and writing one cell per column type. Numbers are invariant
// (a point as decimal separator), bools are "True"/"False", enums are written by value name.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Enum.h"

namespace starhold::tables {

bool ParseCell(std::string_view text, int32_t& out);
bool ParseCell(std::string_view text, float& out);
bool ParseCell(std::string_view text, bool& out);
bool ParseCell(std::string_view text, std::string& out);

// The enum's names hashed once; the linear name table is too slow for large sheets.
template <engine::NamedEnum E>
const std::unordered_map<std::string_view, E>& EnumNameIndex() {
    static const std::unordered_map<std::string_view, E> index = [] {
        std::unordered_map<std::string_view, E> built;
        for (const auto& e : engine::EnumEntries<E>()) built.emplace(e.name, e.value);
        return built;
    }();
    return index;
}

template <engine::NamedEnum E>
bool ParseCell(std::string_view text, E& out) {
    const auto& index = EnumNameIndex<E>();
    auto it = index.find(text);
    if (it == index.end()) return false;
    out = it->second;
    return true;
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
