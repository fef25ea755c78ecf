#pragma once
// Label markup: "[RRGGBB]" (or "[RRGGBBAA]") starts a colour, "[-]" returns to the colour before it,
// "[b]" and "[/b]" switch bold on and off. Anything else in brackets is plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Math.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    Color color = Color::white();
    bool bold = false;
};

struct Markup {
    // The runs of `text` drawn over the base colour; adjacent text of the same look shares a run.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // Length in bytes of the tag starting at `pos`, or 0 when none starts there.
    static size_t TagLength(std::string_view text, size_t pos);
    // "RRGGBB" or "RRGGBBAA" as a colour.
    static std::optional<Color> ParseColor(std::string_view hex);
};

}  // namespace engine::ui
