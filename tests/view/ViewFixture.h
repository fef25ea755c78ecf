#pragma once
// A booted engine with the widget builders, plus an offscreen canvas at the screen size (1080x1920,
// one UI unit per pixel, UI point (0, 0) at the screen centre) and pixel helpers.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "testkit/ui/UiFixture.h"
#include "view/Canvas.h"
#include "view/FrameScene.h"
#include "view/Palette.h"

namespace viewtest {

using engine::Color;
using engine::view::Rgba;

inline Rgba ToRgba(Color c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class ViewFixture : public testkit::ui::UiFixture {
  protected:
    static constexpr int kCenterX = 540;
    static constexpr int kCenterY = 960;

    // Captures the engine's frame and paints it on a fresh canvas.
    engine::view::Canvas& Paint() {
        scene = engine::view::CaptureFrame();
        canvas = std::make_unique<engine::view::Canvas>(scene.width, scene.height);
        EXPECT_TRUE(canvas->ok()) << canvas->error();
        canvas->Paint(scene);
        return *canvas;
    }
    // The pixel at UI point (x, y) (screen centre origin).
    Rgba At(int x, int y) const { return canvas->PixelAt(kCenterX + x, kCenterY + y); }
    Rgba Background() const { return ToRgba(scene.clearColor); }
    // Pixels inside the UI rectangle that differ from the background.
    int InkIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(At(x, y), Background(), 8)) ++n;
        return n;
    }

    engine::view::FrameScene scene;
    std::unique_ptr<engine::view::Canvas> canvas;
};

}  // namespace viewtest
