/*
 * Implements the bool and text cell parsers, and the writers that append a value's text to the
 * caller's string.
 */
#include "data/tables/TableCells.h"

#include <charconv>
#include <cstdint>

namespace starhold::tables {

// The match is exact and case-sensitive: "true" or "1" is refused and out keeps its value.
bool ParseCell(std::string_view text, bool& out) {
    if (text == "True") {
        out = true;
        return true;
    }
    if (text == "False") {
        out = false;
        return true;
    }
    return false;
}

bool ParseCell(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}

void AppendCell(std::string& out, int32_t value) {
    // The longest int32 text, -2147483648, has 11 characters, so it fits.
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

void AppendCell(std::string& out, float value) {
    // Shortest text that reads back to the same float.
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

void AppendCell(std::string& out, bool value) {
    out += value ? "True" : "False";
}

void AppendCell(std::string& out, const std::string& value) {
    out += value;
}

}  // namespace starhold::tables
