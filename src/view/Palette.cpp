#include "view/Palette.h"

#include <cmath>

namespace engine::view {

uint32_t StableHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

namespace {

Color FromHsv(float h, float s, float v) {
    float c = v * s;
    float hp = std::fmod(h, 360.0f) / 60.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(hp)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

Color NameColor(std::string_view name) {
    uint32_t h = StableHash(name);
    // Low bits pick the hue; the higher bits vary saturation and value a little, so neighbours in
    // hue still tell apart, while staying clear of greys and of glaring full colours.
    float hue = static_cast<float>(h % 360u);
    float sat = 0.40f + 0.20f * static_cast<float>((h >> 9) & 0xFFu) / 255.0f;
    float val = 0.70f + 0.20f * static_cast<float>((h >> 17) & 0xFFu) / 255.0f;
    return FromHsv(hue, sat, val);
}

float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

Color Darker(Color c, float amount) {
    float k = 1.0f - Mathf::Clamp01(amount);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace engine::view
