#pragma once
// The game in a desktop window: the window's drawable size is the engine's screen size, its events
// feed the input layer, and after each frame (the EndOfFrame phase) it draws what the engine holds
// and presents it.
#include <memory>
#include <string>

namespace engine::view {

// Whether a display server is named in the environment (X11 or Wayland); the window may still fail.
bool DisplayPresent();

class Window {
  public:
    // Opens a portrait window fitted to the display; null (with the reason) when video does not start.
    static std::unique_ptr<Window> Open(std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes the queued window events: input goes to the engine's queues, a close asks the game to quit.
    void PumpEvents();
    int FramesDrawn() const;
    bool closed() const;

  private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void Draw();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::view
