#pragma once
// An offscreen picture of the game: a software renderer over a memory surface, so it needs no display
// and no video subsystem. Tests read its pixels; the screenshot option writes it as PNG.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
    // Writes the picture as PNG through WriteFileReplacing, so a failed write never leaves a partial
    // file under the name.
    bool SavePng(const std::filesystem::path& file, std::string* error) const;
    // Text textures held for reuse across frames.
    size_t CachedTexts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

// Pictures what the engine holds now, at its screen size, into a PNG file. The path is checked again
// (CheckScreenshotPath against DataDir::Current()) right before the write, since it may have
// changed during the run.
bool SaveScreenshot(const std::filesystem::path& file, std::string* error);

// Why `file` may not receive a screenshot, or empty when it may. Every way of taking a screenshot
// asks this before its run starts. Refused: no file name, a folder that does not exist, one of the
// preference store's files in `dataDir` (the store and its "-wal", "-shm", "-journal" companions,
// however the path reaches them), and anything at the name (or at the name plus ".part") that is not
// a regular file, such as a folder, device, FIFO, socket or symbolic link.
std::string CheckScreenshotPath(const std::filesystem::path& file, const std::filesystem::path& dataDir);

// Puts `bytes` under `file`: written whole to FILE.part, flushed to the disk, then renamed over the
// name. False with the reason on any failed or short write (a full disk), leaving the name as it was
// and no FILE.part behind; an existing FILE.part that is not a regular file is refused untouched.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes, std::string* error);

}  // namespace engine::view
