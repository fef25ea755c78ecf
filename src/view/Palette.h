#pragma once
// Colours the view invents where the game has no art: a sprite or texture name maps to one stable,
// pleasant colour (mid saturation, fairly light), the same on every run and machine.
#include <cstdint>
#include <string_view>

#include "engine/values/Math.h"

namespace engine::view {

// FNV-1a over the bytes: stable across runs, unlike std::hash.
uint32_t StableHash(std::string_view text);

// The flat colour a sprite named `name` is drawn with (before the widget's tint). Opaque.
Color NameColor(std::string_view name);

// Perceived brightness in 0..1 (to pick dark or light writing over a colour).
float Luminance(Color c);

// The colour scaled toward black by `amount` (0 keeps it), alpha kept.
Color Darker(Color c, float amount);

}  // namespace engine::view
