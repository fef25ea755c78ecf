#pragma once
// Turns a desktop's mouse, keys and window changes into the engine's input: the left button's press,
// drag and release become one finger's touches for the UI, Escape is the back key, focus and minimising
// become app events. The buttons, the pointer and the keys also feed the polled mouse and keys. Window
// points (top-left origin) become screen pixels (bottom-left origin).
#include "engine/platform/Input.h"
#include "engine/values/Math.h"

namespace engine::view {

class InputBridge {
  public:
    // The window's button numbers.
    static constexpr int kLeftButton = 1;
    static constexpr int kMiddleButton = 2;
    static constexpr int kRightButton = 3;

    // Screen pixels per window point (above 1 on high-density displays).
    void SetPointScale(float sx, float sy);
    Vector2 ToScreen(float x, float y) const;

    void MouseButton(int button, bool down, float x, float y);
    void MouseMotion(float x, float y);
    // Repeats from a held key are not presses.
    void KeyDown(KeyCode key, bool repeat);
    void KeyUp(KeyCode key);
    // Losing focus mid-press cancels the touch and releases the held keys and buttons (their
    // releases would never come).
    void FocusChanged(bool focused);
    void Minimized(bool minimized);

    bool IsPressed() const { return pressed_; }

  private:
    float sx_ = 1.0f;
    float sy_ = 1.0f;
    bool pressed_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    Vector2 last_;
};

}  // namespace engine::view
