#pragma once
// An offscreen picture of the game: a software renderer over a memory surface, so it needs no display
// and no video subsystem. Tests read its pixels; the screenshot option writes it as PNG.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "view/FrameScene.h"

namespace engine::view {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when the surface or its renderer could not be made (error() says why).
    bool ok() const;
    const std::string& error() const;
    int width() const { return width_; }
    int height() const { return height_; }

    void Paint(const FrameScene& scene);
    // Clears to the scene's clear colour without drawing anything (the cost floor of a frame).
    void Clear(Color color);
    // The pixel at (x, y) counted from the bottom-left, as the engine counts; transparent black outside.
    Rgba PixelAt(int x, int y) const;
    // Writes the picture as PNG through a temporary file beside it, so a failed write never leaves a
    // partial file under the name.
    bool SavePng(const std::filesystem::path& file, std::string* error) const;
    // Text textures held for reuse across frames.
    size_t CachedTexts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

// Pictures what the engine holds now, at its screen size, into a PNG file.
bool SaveScreenshot(const std::filesystem::path& file, std::string* error);

// The ways a screenshot path can be refused before a run starts (empty when it can be written).
std::string CheckScreenshotPath(const std::filesystem::path& file);

}  // namespace engine::view
