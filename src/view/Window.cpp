/*
 * Runs the desktop window: Open builds the SDL window, renderer and painter, then hooks Draw to
 * the EndOfFrame phase, so drawing follows the engine's frames without the caller asking.
 * PumpEvents is called separately and translates SDL events for the input bridge, or marks the
 * window closed and asks the engine to quit. SyncSize ties the two together by keeping the
 * engine's screen size and the pointer scale in step with the drawable area.
 */
#include "view/Window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Frame.h"
#include "engine/platform/Device.h"
#include "view/FrameScene.h"
#include "view/InputBridge.h"
#include "view/Painter.h"

namespace engine::view {

namespace {

// The keys the game knows; every other key is none.
KeyCode KeyFromSdl(SDL_Keycode sym) {
    // Letters are mapped by their offset, so C is A plus 2; this relies on KeyCode listing A to Z
    // in order without gaps.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(sym - SDLK_a));
    switch (sym) {
        case SDLK_ESCAPE:
        // The back key of Android devices acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::ArrowUp;
        case SDLK_DOWN:
            return KeyCode::ArrowDown;
        case SDLK_LEFT:
            return KeyCode::ArrowLeft;
        case SDLK_RIGHT:
            return KeyCode::ArrowRight;
        default:
            return KeyCode::None;
    }
}

int ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return InputBridge::kLeftButton;
        case SDL_BUTTON_MIDDLE:
            return InputBridge::kMiddleButton;
        case SDL_BUTTON_RIGHT:
            return InputBridge::kRightButton;
        default:
            return 0;
    }
}

}  // namespace

// A variable that is set but empty counts as absent.
bool DisplayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

// Owns everything SDL made for the window. It is created only after the video subsystem has
// started, so the shutdown in its destructor is matched, also when Open gives up halfway.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    InputBridge input;
    int phaseHandler = -1;
    int framesDrawn = 0;
    bool closed = false;

    ~Impl() {
        // The order matters: the handler goes first so that no frame draws into a dying window,
        // then the painter, whose cached textures need the renderer, then the renderer and its
        // window.
        if (phaseHandler >= 0) Frame::RemovePhaseHandler(phaseHandler);
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The drawable size becomes the screen size; pointer positions scale with it.
    void SyncSize() {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // On a high-density display a window 400 units wide may have 800 pixels, giving a pointer
        // scale of 2, since mouse events arrive in window units. If the pixel size cannot be read,
        // the window size is used for both and the scale is 1.
        if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
            pw = ww;
            ph = wh;
        }
        // Without a usable size the engine keeps its last one.
        if (pw <= 0 || ph <= 0) return;
        if (pw != Device::ScreenWidth() || ph != Device::ScreenHeight()) Device::SetScreenSize(pw, ph);
        input.SetPointScale(ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
                            wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because the header only declares Impl, and deleting it needs the full type.
Window::~Window() = default;

// Every failure returns null, with the reason stored if the caller passed a string; whatever was
// already created is released with impl.
std::unique_ptr<Window> Window::Open(std::string* error) {
    auto fail = [&](std::string text) -> std::unique_ptr<Window> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(fmt::format("video did not start: {}", SDL_GetError()));
    auto impl = std::make_unique<Impl>();

    // Portrait at the engine's aspect, as tall as most of the usable display allows.
    int sw = std::max(1, Device::ScreenWidth());
    int sh = std::max(1, Device::ScreenHeight());
    int w = sw, h = sh;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor scales both sides and never enlarges. For a 1080 by 1920 screen on a usable
        // area of 1920 by 1040, height decides: 0.9 * 1040 / 1920 is about 0.49, so the window is
        // roughly 526 by 936. The minimum sizes below apply to each side separately.
        float k = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / static_cast<float>(sh),
                            0.9f * static_cast<float>(usable.w) / static_cast<float>(sw)});
        w = std::max(160, static_cast<int>(static_cast<float>(sw) * k));
        h = std::max(284, static_cast<int>(static_cast<float>(sh) * k));
    }
    impl->window = SDL_CreateWindow("Starhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) return fail(fmt::format("no window: {}", SDL_GetError()));
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software fallback is created without vertical sync, so presenting may not wait for the
    // display.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) return fail(fmt::format("no renderer for the window: {}", SDL_GetError()));
    impl->painter = std::make_unique<Painter>(impl->renderer);
    // Done before the first frame, so the engine already lays out for the real pixel size.
    impl->SyncSize();

    std::unique_ptr<Window> win(new Window(std::move(impl)));
    Window* self = win.get();
    // Registered last, once nothing can fail any more. The captured pointer stays valid because
    // handing over the unique_ptr does not move the Window itself, and Impl removes the handler on
    // destruction.
    win->impl_->phaseHandler = Frame::AddPhaseHandler(FramePhase::EndOfFrame, [self] { self->Draw(); });
    return win;
}

void Window::Draw() {
    Impl& m = *impl_;
    // The engine may still finish frames after a close; they are neither drawn nor counted.
    if (m.closed) return;
    m.painter->Paint(CaptureFrame());
    SDL_RenderPresent(m.renderer);
    ++m.framesDrawn;
}

int Window::FramesDrawn() const {
    return impl_->framesDrawn;
}
bool Window::closed() const {
    return impl_->closed;
}

// Empties the whole queue in one call, so several events can reach the input bridge before the
// next frame.
void Window::PumpEvents() {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m.closed = true;
                Device::Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touch screens also report as a mouse; their own events are not read, so none is doubled.
                m.input.MouseButton(ButtonFromSdl(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                    static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                m.input.MouseMotion(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_KEYDOWN:
                // Keys the game does not know are passed on as None, and held-key repeats are
                // flagged, not filtered out here.
                m.input.KeyDown(KeyFromSdl(e.key.keysym.sym), e.key.repeat != 0);
                break;
            case SDL_KEYUP:
                m.input.KeyUp(KeyFromSdl(e.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // SDL sends this for every size change, whether by the user or by the
                        // program.
                        m.SyncSize();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        m.input.FocusChanged(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        m.input.FocusChanged(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        m.input.Minimized(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        m.input.Minimized(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        // Closing the last window makes SDL send a quit event as well, so both
                        // branches may run for one close.
                        m.closed = true;
                        Device::Quit();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine::view
