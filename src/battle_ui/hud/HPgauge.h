#pragma once
// The small HP gauge floated over a hit enemy for a moment (pooled "HPgauge").
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "ui/Widget.h"

class HPgauge : public engine::Component {
  public:
    static constexpr std::string_view kObjName = "HPgauge";

    engine::Ref<engine::ui::Sprite> img;

    // Fill of cur over max: empty for a maximum of 0 or less, full at or above the maximum.
    void Set(int64_t cur, int64_t max);
};
