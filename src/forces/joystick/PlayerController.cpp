/*
 * Turns one press at a time into AxisPosition and keeps the base, ring and knob in step with it.
 * Each frame Update looks at a finger first, then the move keys, then the mouse, and the first
 * source that applies ends the frame's work. A press fixes PressStartPosition, later frames
 * measure the offset from it, and with no source left everything returns to rest. Screen points
 * are converted to the panel's local space before they are compared or stored.
 */
#include "forces/joystick/PlayerController.h"

#include <cmath>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "ui/Widget.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void PlaceLocal(const engine::Ref<engine::GameObject>& go, engine::Vector3 local) {
    if (engine::GameObject* g = go.Get()) g->transform()->SetLocalPosition(local);
}

// Decides only whether the keys steer; the axis values are read separately through GetAxis.
bool AnyMoveKeyHeld() {
    using engine::Input;
    using engine::KeyCode;
    return Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::A) ||
           Input::GetKey(KeyCode::D);
}

bool IsZero(engine::Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace

void PlayerController::Awake() {
    IsPressStart = false;
    IsMousePressStart = false;
    IsKeyPressStart = false;
    SetJoyPad(true);
    InitJoypad();
}

void PlayerController::SetJoyPad(bool _IsSet) {
    Show(JoyStickButton, _IsSet);
    Show(StickObject, _IsSet);
    Show(JoyStickBackground, _IsSet);
    IsActive = _IsSet;
    // Auto mode is cleared for both values, and Awake comes through here too, so SetAutoJoyPad has
    // to be called after activation to last.
    IsAutoJoyPad = false;
}

void PlayerController::SetAutoJoyPad() {
    Show(JoyStickButton, true);
    Show(JoyStickBackground, true);
    Show(StickObject, false);
    IsActive = true;
    IsAutoJoyPad = true;
}

void PlayerController::UpdateAutoJoyPadMode(bool isTouch) {
    if (!IsAutoJoyPad) return;
    Show(JoyStickBackground, isTouch);
    Show(StickObject, isTouch);
}

void PlayerController::InitJoypad() {
    const engine::ui::Root* root = engine::ui::Root::For(transform());
    const float screenW = static_cast<float>(engine::Device::ScreenWidth());
    const float screenH = static_cast<float>(engine::Device::ScreenHeight());
    Y_Rate = root ? root->activeHeight() : screenH;
    // The width follows from the screen's aspect: a 720 by 1280 screen with a UI height of 1920
    // gives 1920 * 720 / 1280 = 1080. A screen height of zero gives width 0 instead of a division
    // by zero.
    X_Rate = screenH > 0.0f ? Y_Rate * screenW / screenH : 0.0f;
    // Takes wherever the base is now. Calling this during a press would make the pressed spot the
    // new rest place.
    if (engine::GameObject* base = JoyStickButton.Get())
        JoyStickStartPosition = base->transform()->localPosition();
    AxisPosition = engine::Vector3::zero();
    // Centred on the origin: 1080 by 1920 covers -540 to 540 across and -960 to 960 up.
    TouchRect = engine::Rect(-X_Rate / 2.0f, -Y_Rate / 2.0f, X_Rate, Y_Rate);
}

void PlayerController::ReturnToRest() {
    if (!IsZero(JoyStickStartPosition)) PlaceLocal(JoyStickButton, JoyStickStartPosition);
    PlaceLocal(StickObject, engine::Vector3::zero());
    PlaceLocal(JoyStickBackground, engine::Vector3::zero());
}

void PlayerController::InitJoyPadPosition() {
    IsPressStart = false;
    IsMousePressStart = false;
    IsKeyPressStart = false;
    AxisPosition = engine::Vector3::zero();
    ReturnToRest();
}

engine::Vector3 PlayerController::ScreenToPadPoint(engine::Vector2 screen) const {
    engine::ui::UICamera* cam = engine::ui::UICamera::For(gameObject());
    // Without a UI camera over the pad, screen pixels are the only units there are.
    const engine::Vector3 world =
        cam ? cam->ScreenToWorld(screen) : engine::Vector3(screen.x, screen.y, 0.0f);
    const engine::ui::Panel* panel = engine::ui::Panel::For(transform());
    return panel ? panel->transform()->InverseTransformPoint(world) : world;
}

bool PlayerController::IsRectPosition(engine::Vector3 position) const {
    return TouchRect.Contains(engine::Vector2(position.x, position.y));
}

// Despite the name this is the squared length, so callers must compare it with a squared radius.
float PlayerController::getABS(float x, float y) const {
    return std::fabs(x * x) + std::fabs(y * y);
}

void PlayerController::UpdateStickObject(float _X, float _Y) {
    // An offset of (90, 120) has length 150 and is pulled back to (36, 48). A zero offset never
    // gets here, so the division has a length above zero. Only the knob is limited; AxisPosition
    // keeps the full offset.
    if (getABS(_X, _Y) >= kStickRadius * kStickRadius) {
        const float length = std::sqrt(_X * _X + _Y * _Y);
        _X = _X / length * kStickRadius;
        _Y = _Y / length * kStickRadius;
    }
    PlaceLocal(StickObject, engine::Vector3(_X, _Y, 0.0f));
}

bool PlayerController::GetIsTouched() const {
    // A press that has not moved from its start counts as not touched.
    if (AxisPosition.x == 0.0f && AxisPosition.y == 0.0f) return false;
    if (IsMousePressStart || IsKeyPressStart) return true;
    return IsPressStart;
}

void PlayerController::StartPress(engine::Vector3 padPoint) {
    UpdateAutoJoyPadMode(true);
    // With a locked start the offset is measured from the rest place, so a finger held still away
    // from it still steers from the next frame on.
    PressStartPosition = IsLockStartPosition ? JoyStickStartPosition : padPoint;
    PlaceLocal(JoyStickButton, PressStartPosition);
    PlaceLocal(StickObject, engine::Vector3::zero());
    PlaceLocal(JoyStickBackground, engine::Vector3::zero());
    AxisPosition = engine::Vector3::zero();
    UpdateStickObject(0.0f, 0.0f);
}

void PlayerController::SetAxisFrom(engine::Vector3 padPoint) {
    const engine::Vector3 d = padPoint - PressStartPosition;
    AxisPosition = engine::Vector3(d.x, d.y, 0.0f);
    UpdateStickObject(AxisPosition.x, AxisPosition.y);
}

void PlayerController::Update() {
    using engine::Input;
    // Resetting on each inactive frame keeps the axis at zero, even when the pad is switched off
    // in the middle of a press.
    if (!IsActive) {
        InitJoyPadPosition();
        return;
    }

    // A steering finger that has lifted leaves only the mouse to look at this frame.
    bool fingerLost = false;
    if (IsPressStart) {
        for (const engine::Touch& t : Input::touches()) {
            // Other fingers are ignored while one steers. The touch area is not checked again, so
            // the steering finger may slide out of it.
            if (t.fingerId != nTouchFingerID) continue;
            SetAxisFrom(ScreenToPadPoint(t.position));
            return;
        }
        fingerLost = true;
    } else {
        for (const engine::Touch& t : Input::touches()) {
            const engine::Vector3 p = ScreenToPadPoint(t.position);
            if (!IsRectPosition(p)) continue;
            IsPressStart = true;
            nTouchFingerID = t.fingerId;
            StartPress(p);
            return;
        }
    }

    // Skipped on the frame a finger lifts. If the mouse button is up too, the reset at the end
    // clears IsPressStart and the next frame can take a new finger or the keys.
    if (!fingerLost && AnyMoveKeyHeld()) {
        UpdateAutoJoyPadMode(true);
        IsKeyPressStart = true;
        PressStartPosition = JoyStickStartPosition;
        PlaceLocal(JoyStickButton, PressStartPosition);
        PlaceLocal(StickObject, engine::Vector3::zero());
        PlaceLocal(JoyStickBackground, engine::Vector3::zero());
        const float h = Input::GetAxis(engine::KeyAxis::Horizontal);
        const float v = Input::GetAxis(engine::KeyAxis::Vertical);
        // The axis holds the bare key values, not a drag's UI units, so its length differs between
        // sources and its direction is the comparable part.
        AxisPosition = engine::Vector3(h, v, 0.0f);
        // One full key axis puts the knob at 50, inside the radius of 60; both at full give (50,
        // 50), pulled back to about (42.4, 42.4).
        UpdateStickObject(h * kKeyStickScale, v * kKeyStickScale);
        return;
    }

    if (Input::GetMouseButton(Input::kPrimaryButton)) {
        const engine::Vector3 p = ScreenToPadPoint(Input::mousePosition());
        if (IsMousePressStart) {
            SetAxisFrom(p);
        } else if (IsRectPosition(p)) {
            IsMousePressStart = true;
            StartPress(p);
        }
        return;
    }

    // Reached with no finger, key or mouse press to follow; auto mode hides ring and knob before
    // the reset.
    UpdateAutoJoyPadMode(false);
    InitJoyPadPosition();
}
