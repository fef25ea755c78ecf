/*
 * Renders a captured frame into an SDL surface in memory and saves it as a PNG. A screenshot first
 * has its path checked, then the scene is captured, painted through a software renderer, encoded
 * into a byte string and written to disk. Painter, pixel reads and PNG encoder share one surface,
 * so drawing must be flushed before anything reads it. The file is built under a side name and
 * renamed into place, so a failed write leaves an earlier picture as it was. Failures come back as
 * text, not as exceptions thrown here.
 */
#include "view/Canvas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/DataDir.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "view/Painter.h"

namespace engine::view {

namespace {

// Where the PNG writer's output collects, so that the file itself is written with every result checked.
struct MemoryOut {
    std::string bytes;
    size_t pos = 0;
};

// The stream only borrows the buffer, so out must outlive it. Closing frees the SDL struct and
// leaves the collected bytes to the caller.
SDL_RWops* OpenMemoryOut(MemoryOut& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<MemoryOut*>(ctx->hidden.unknown.data1)->bytes.size());
    };
    // A target before the start is refused and the position stays put. One past the end is
    // accepted, and the next write fills the gap with zero bytes.
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* m = static_cast<MemoryOut*>(ctx->hidden.unknown.data1);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(m->pos)
                                              : static_cast<Sint64>(m->bytes.size());
        if (base + offset < 0) return -1;
        m->pos = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(m->pos);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* m = static_cast<MemoryOut*>(ctx->hidden.unknown.data1);
        const size_t n = size * count;
        if (n == 0) return count;
        // Grows only when the write passes the end, so going back to patch earlier bytes keeps the
        // tail: with 10 bytes held, 4 bytes at position 8 make 12, while 4 at position 2 leave 10.
        if (m->pos + n > m->bytes.size()) m->bytes.resize(m->pos + n);
        std::memcpy(m->bytes.data() + m->pos, data, n);
        m->pos += n;
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

std::string ErrnoText(int code) {
    return std::generic_category().message(code);
}

// What stands at a path, for a refusal.
const char* Kind(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
            return "a folder";
        case file_type::symlink:
            return "a symbolic link";
        case file_type::block:
        case file_type::character:
            return "a device";
        case file_type::fifo:
            return "a FIFO";
        case file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

// The reason when something other than a regular file stands at the path; empty when nothing or a
// regular file does.
std::string NotAFile(const std::filesystem::path& path) {
    // symlink_status does not follow links, so a link is refused even when it leads to a regular
    // file. A failed lookup gives no reason here.
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
    return fmt::format("{} is {}", path.string(), Kind(status.type()));
}

// The store and every companion file its database keeps beside it.
bool IsStoreFileName(const std::string& name) {
    const std::string store = Prefs::kFileName;
    // Matches the store's name itself or that name followed by a dash and anything; the store's
    // name with some other ending does not match.
    return name == store || name.rfind(store + "-", 0) == 0;
}

// Appends to the whole name, so shot.png becomes shot.png.part. Staying in the same folder keeps
// the final rename within one directory.
std::filesystem::path PartFile(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    part += ".part";
    return part;
}

}  // namespace

struct Canvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::string error;

    // Order matters: the painter works on the renderer, and the renderer draws into the surface,
    // so each goes before what it depends on.
    ~Impl() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Each step needs the one before it, and the first failure stores its text and stops. The painter
// is made last, so its presence means that everything else exists.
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
    // SDL may queue draw commands; the flush gets them into the surface, which PixelAt and SavePng
    // read directly.
    SDL_RenderFlush(impl_->renderer);
}

void Canvas::Clear(Color color) {
    if (!ok()) return;
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 gives 127.5 + 0.5 = 128.
    // Clamping first keeps the result within 0..255.
    SDL_SetRenderDrawColor(impl_->renderer, static_cast<Uint8>(Mathf::Clamp01(color.r) * 255.0f + 0.5f),
                           static_cast<Uint8>(Mathf::Clamp01(color.g) * 255.0f + 0.5f),
                           static_cast<Uint8>(Mathf::Clamp01(color.b) * 255.0f + 0.5f), 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
}

Rgba Canvas::PixelAt(int x, int y) const {
    if (!impl_->surface || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const SDL_Surface* s = impl_->surface;
    // Callers count y from the bottom while the surface stores its top row first: at height 1920,
    // y = 0 reads row 1919. Points outside the picture return a default Rgba.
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
    MemoryOut png;
    SDL_RWops* out = OpenMemoryOut(png);
    if (!out) return fail(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    // The 1 makes SDL_image close the stream, on failure too, so it must not be touched
    // afterwards; png still holds the bytes.
    if (IMG_SavePNG_RW(impl_->surface, out, 1) != 0)
        return fail(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    return WriteFileReplacing(file, png.bytes, error);
}

bool SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    // Checked before capturing, so a path that would be refused costs no rendering.
    if (std::string why = CheckScreenshotPath(file, DataDir::Current()); !why.empty()) {
        if (error) *error = fmt::format("cannot write {}: {}", file.string(), why);
        return false;
    }
    FrameScene scene = CaptureFrame();
    Canvas canvas(scene.width, scene.height);
    if (!canvas.ok()) {
        if (error) *error = canvas.error();
        return false;
    }
    canvas.Paint(scene);
    return canvas.SavePng(file, error);
}

// Returns the reason for refusal, or an empty string when the path is acceptable.
std::string CheckScreenshotPath(const std::filesystem::path& file, const std::filesystem::path& dataDir) {
    if (file.empty()) return "the screenshot needs a file name";
    if (std::string why = NotAFile(file); !why.empty()) return why;
    if (!file.has_filename()) return fmt::format("{} names no file", file.string());
    std::error_code ec;
    std::filesystem::path folder = file.parent_path();
    // A bare name such as shot.png has an empty parent, which would not count as a directory, so
    // it is taken as the current folder.
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec))
        return fmt::format("folder {} does not exist", folder.string());
    // Compared as folders on the disk, so a link or another spelling of the data folder is caught too.
    if (!dataDir.empty() && IsStoreFileName(file.filename().string()) &&
        std::filesystem::equivalent(folder, dataDir, ec))
        return fmt::format("{} is a file of the preference store", file.string());
    // The side file is checked as well, since the write goes there first.
    if (std::string why = NotAFile(PartFile(file)); !why.empty()) return why;
    return {};
}

// Writes the side file in full, syncs it, closes it and only then renames it over the target. The
// error text is set only on failure.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = fmt::format("cannot write {}: {}", file.string(), why);
        return false;
    };
    const std::filesystem::path part = PartFile(file);
    if (std::string why = NotAFile(part); !why.empty()) return fail(why);
    // No following a link and no waiting on a FIFO that appeared since the check.
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ErrnoText(errno));
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the answer holds for the very file
    // that will be written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(fmt::format("{} is not a regular file", part.string()));
    }
    // Takes the error code by value because close and unlink may overwrite errno before the
    // message is made.
    auto abandon = [&](int code) {
        if (fd >= 0) ::close(fd);
        ::unlink(part.c_str());
        return fail(ErrnoText(code));
    };
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before any byte was written, so the same range is tried
        // again. Short writes just advance done.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandon(errno);
        // Without this, a write that makes no progress would loop forever.
        if (n == 0) return abandon(ENOSPC);
        done += static_cast<size_t>(n);
    }
    // A full disk may only show when the data reaches it.
    if (::fsync(fd) != 0) return abandon(errno);
    const int closing = fd;
    // Cleared before closing so that abandon cannot close the descriptor a second time if close
    // reports an error.
    fd = -1;
    if (::close(closing) != 0) return abandon(errno);
    // Rename swaps the name in one step: a reader finds either the old file or the complete new
    // one.
    if (::rename(part.c_str(), file.c_str()) != 0) return abandon(errno);
    return true;
}

}  // namespace engine::view
