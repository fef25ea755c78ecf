#include "data/tables/TableCells.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace starhold::tables {

bool ParseFloatCell(std::string_view text, float& out) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Infinities and NaN are no balance values; they would poison every sum they enter.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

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
