#include "view/InputBridge.h"

#include "engine/platform/Device.h"
#include "engine/core/Frame.h"

namespace engine::view {

void InputBridge::SetPointScale(float sx, float sy) {
    sx_ = sx > 0.0f ? sx : 1.0f;
    sy_ = sy > 0.0f ? sy : 1.0f;
}

Vector2 InputBridge::ToScreen(float x, float y) const {
    // The centre of the pixel under the pointer.
    return {(x + 0.5f) * sx_, static_cast<float>(Device::ScreenHeight()) - (y + 0.5f) * sy_};
}

void InputBridge::MouseButton(int button, bool down, float x, float y) {
    if (button != kLeftButton) return;
    Vector2 p = ToScreen(x, y);
    if (down) {
        if (pressed_) return;
        pressed_ = true;
        last_ = p;
        Input::TouchDown(p);
    } else {
        if (!pressed_) return;
        pressed_ = false;
        if (p != last_) Input::TouchMove(p);
        Input::TouchUp(p);
    }
}

void InputBridge::MouseMotion(float x, float y) {
    if (!pressed_) return;
    Vector2 p = ToScreen(x, y);
    if (p == last_) return;
    last_ = p;
    Input::TouchMove(p);
}

void InputBridge::KeyDown(KeyCode key, bool repeat) {
    if (repeat || key != KeyCode::Escape) return;
    Input::PressBack();
}

void InputBridge::FocusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused && pressed_) {
        pressed_ = false;
        Input::QueueTouch(TouchPhase::Canceled, last_);
    }
    AppEvents::SendFocus(focused);
}

void InputBridge::Minimized(bool minimized) {
    if (minimized == minimized_) return;
    minimized_ = minimized;
    AppEvents::SendPause(minimized);
}

}  // namespace engine::view
