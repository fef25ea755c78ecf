#include "view/Canvas.h"

#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "view/Painter.h"

namespace engine::view {

struct Canvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::string error;

    ~Impl() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

Canvas::Canvas(int width, int height) : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        impl_->error = fmt::format("a picture of {}x{} pixels cannot be made", width, height);
        return;
    }
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl_->surface) {
        impl_->error = fmt::format("no memory picture of {}x{}: {}", width, height, SDL_GetError());
        return;
    }
    impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
        impl_->error = fmt::format("no software renderer: {}", SDL_GetError());
        return;
    }
    impl_->painter = std::make_unique<Painter>(impl_->renderer);
}

Canvas::~Canvas() = default;

bool Canvas::ok() const {
    return impl_->painter != nullptr;
}
const std::string& Canvas::error() const {
    return impl_->error;
}

void Canvas::Paint(const FrameScene& scene) {
    if (!ok()) return;
    impl_->painter->Paint(scene);
    SDL_RenderFlush(impl_->renderer);
}

void Canvas::Clear(Color color) {
    if (!ok()) return;
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, static_cast<Uint8>(Mathf::Clamp01(color.r) * 255.0f + 0.5f),
                           static_cast<Uint8>(Mathf::Clamp01(color.g) * 255.0f + 0.5f),
                           static_cast<Uint8>(Mathf::Clamp01(color.b) * 255.0f + 0.5f), 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
}

Rgba Canvas::PixelAt(int x, int y) const {
    if (!impl_->surface || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const SDL_Surface* s = impl_->surface;
    int row = height_ - 1 - y;
    const auto* p =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch) + x;
    Rgba out;
    SDL_GetRGBA(*p, s->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

size_t Canvas::CachedTexts() const {
    return ok() ? impl_->painter->text().TextureCount() : 0;
}

bool Canvas::SavePng(const std::filesystem::path& file, std::string* error) const {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    if (!impl_->surface) return fail(impl_->error);
    std::filesystem::path part = file;
    part += ".part";
    if (IMG_SavePNG(impl_->surface, part.c_str()) != 0) {
        std::string why = IMG_GetError();
        std::error_code ec;
        std::filesystem::remove(part, ec);
        return fail(fmt::format("cannot write {}: {}", file.string(), why));
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return fail(fmt::format("cannot write {}: {}", file.string(), ec.message()));
    }
    return true;
}

bool SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    FrameScene scene = CaptureFrame();
    Canvas canvas(scene.width, scene.height);
    if (!canvas.ok()) {
        if (error) *error = canvas.error();
        return false;
    }
    canvas.Paint(scene);
    return canvas.SavePng(file, error);
}

std::string CheckScreenshotPath(const std::filesystem::path& file) {
    if (file.empty()) return "the screenshot needs a file name";
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return fmt::format("{} is a folder", file.string());
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec))
        return fmt::format("folder {} does not exist", folder.string());
    return {};
}

}  // namespace engine::view
