#pragma once
// An on-screen joystick: turns a touch, the held primary mouse button or the W, A, S, D keys into a
// 2D axis in UI units and moves the pad's graphics with it. It sits on the pad's UI object; the base
// is placed where a press starts, the knob follows within 60 UI units of it.
#include "engine/core/Engine.h"

class PlayerController : public engine::Component {
  public:
    // The knob never leaves this radius around the base (UI units).
    static constexpr float kStickRadius = 60.0f;
    // The knob's offset per unit of key axis.
    static constexpr float kKeyStickScale = 50.0f;

    // ---- Fields, in declared order (scene references are set before the object activates) -------

    // The pad's ring.
    engine::Ref<engine::GameObject> JoyStickBackground;
    // The pad's base, placed where a press starts.
    engine::Ref<engine::GameObject> JoyStickButton;
    // The knob, moved within the ring.
    engine::Ref<engine::GameObject> StickObject;
    // A press always starts at the pad's rest place instead of under the finger.
    bool IsLockStartPosition = false;
    bool IsActive = false;
    // Ring and knob are shown only while pressed.
    bool IsAutoJoyPad = false;
    bool IsPressStart = false;
    bool IsMousePressStart = false;
    bool IsKeyPressStart = false;
    int nTouchFingerID = 0;
    // The screen's size in UI units.
    float X_Rate = 0.0f;
    float Y_Rate = 0.0f;
    // Where a press may start, in pad points.
    engine::Rect TouchRect;
    // The base's rest place (its local position at set-up).
    engine::Vector3 JoyStickStartPosition;
    // Where the current press started, in pad points.
    engine::Vector3 PressStartPosition;
    // The output: the press's offset from its start (z 0).
    engine::Vector3 AxisPosition;

    void Awake() override;
    void Update() override;

    // Shows or hides base, knob and ring; the pad works while on, never in auto mode.
    void SetJoyPad(bool _IsSet);
    // Measures the screen in UI units and takes the base's rest place.
    void InitJoypad();
    // No press: flags cleared, axis zero, the graphics back at rest.
    void InitJoyPadPosition();
    // A screen point (pixels) in the local space of the nearest panel above the pad.
    engine::Vector3 ScreenToPadPoint(engine::Vector2 screen) const;
    bool IsRectPosition(engine::Vector3 position) const;
    // In auto mode: ring and knob shown while touched.
    void UpdateAutoJoyPadMode(bool isTouch);
    // Places the knob at the offset, pulled back onto the stick radius when beyond it.
    void UpdateStickObject(float _X, float _Y);
    float getABS(float x, float y) const;
    engine::Vector3 GetAxis() const { return AxisPosition; }
    bool GetIsTouched() const;
    // Base and ring shown, knob hidden until a press; the pad works in auto mode.
    void SetAutoJoyPad();

  private:
    // A press of a finger or the mouse begins at this pad point.
    void StartPress(engine::Vector3 padPoint);
    // The base to its rest place (unless that is the origin), knob and ring to the base.
    void ReturnToRest();
    void SetAxisFrom(engine::Vector3 padPoint);
};
