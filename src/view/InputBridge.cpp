/*
 * Feeds mouse, key and window events into Input and AppEvents. The left button doubles as finger
 * 0: pressed_ tells whether its touch is open, and last_ holds the position that later moves are
 * compared with. Focus loss closes an open touch with Canceled instead of Ended.
 */
#include "view/InputBridge.h"

#include "engine/core/Frame.h"
#include "engine/platform/Device.h"

namespace engine::view {

void InputBridge::SetPointScale(float sx, float sy) {
    sx_ = sx > 0.0f ? sx : 1.0f;
    sy_ = sy > 0.0f ? sy : 1.0f;
}

// With a screen height of 600 and a scale of 2, point (10, 0) becomes (21, 599).
Vector2 InputBridge::ToScreen(float x, float y) const {
    // The centre of the pixel under the pointer.
    return {(x + 0.5f) * sx_, static_cast<float>(Device::ScreenHeight()) - (y + 0.5f) * sy_};
}

void InputBridge::MouseButton(int button, bool down, float x, float y) {
    Vector2 p = ToScreen(x, y);
    switch (button) {
        case kLeftButton:
            Input::MoveMouse(p);
            Input::SetMouseButton(Input::kPrimaryButton, down);
            break;
        case kRightButton:
            Input::MoveMouse(p);
            Input::SetMouseButton(1, down);
            return;
        case kMiddleButton:
            Input::MoveMouse(p);
            Input::SetMouseButton(2, down);
            return;
        default:
            return;
    }
    if (down) {
        if (pressed_) return;
        pressed_ = true;
        last_ = p;
        Input::QueueTouch(TouchPhase::Began, p, 0, TouchSource::Mouse);
    } else {
        // A release whose touch was already cancelled by focus loss ends here, though the polled
        // button was still updated above.
        if (!pressed_) return;
        pressed_ = false;
        // Brings the touch to the release point first, so a release without a preceding motion
        // event still reports the movement.
        if (p != last_) Input::QueueTouch(TouchPhase::Moved, p, 0, TouchSource::Mouse);
        Input::QueueTouch(TouchPhase::Ended, p, 0, TouchSource::Mouse);
    }
}

void InputBridge::MouseMotion(float x, float y) {
    Vector2 p = ToScreen(x, y);
    Input::MoveMouse(p);
    if (!pressed_ || p == last_) return;
    last_ = p;
    Input::QueueTouch(TouchPhase::Moved, p, 0, TouchSource::Mouse);
}

void InputBridge::KeyDown(KeyCode key, bool repeat) {
    if (repeat || key == KeyCode::None) return;
    Input::KeyDown(key);
    if (key == KeyCode::Escape) Input::PressBack();
}

void InputBridge::KeyUp(KeyCode key) {
    if (key != KeyCode::None) Input::KeyUp(key);
}

void InputBridge::FocusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused && pressed_) {
        pressed_ = false;
        Input::QueueTouch(TouchPhase::Canceled, last_, 0, TouchSource::Mouse);
    }
    // Held input is released before the focus event goes out, so its receivers run after the
    // release.
    if (!focused) Input::ReleaseAll();
    AppEvents::SendFocus(focused);
}

void InputBridge::Minimized(bool minimized) {
    if (minimized == minimized_) return;
    minimized_ = minimized;
    AppEvents::SendPause(minimized);
}

}  // namespace engine::view
