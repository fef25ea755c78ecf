#pragma once
// Input between frames: the back key and touches. Both are queued by whoever feeds them (the desktop
// view, the headless driver, tests) and take effect inside the next frame: the back key reads as
// "down this frame" from the Input phase on, and touches are delivered to the UI's listeners in the
// UiInput phase, in the order queued. Screen points are in pixels from the bottom-left corner.
#include <functional>
#include <vector>

#include "engine/values/Enum.h"
#include "engine/values/Math.h"

namespace engine {

#define TouchPhase_LIST(X) X(Began, 0) X(Moved, 1) X(Ended, 3) X(Canceled, 4)
STARHOLD_ENUM(TouchPhase, TouchPhase_LIST)

#define KeyCode_LIST(X) X(None, 0) X(Escape, 27)
STARHOLD_ENUM(KeyCode, KeyCode_LIST)

struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

class Input {
  public:
    // The back key (Escape on a desktop): true for the whole of the frame after it was pressed.
    static bool GetBackKeyDown();
    static bool GetKeyDown(KeyCode key) { return key == KeyCode::Escape && GetBackKeyDown(); }
    static void PressBack();

    static void QueueTouch(TouchPhase phase, Vector2 position, int fingerId = 0);
    static void TouchDown(Vector2 position, int fingerId = 0) {
        QueueTouch(TouchPhase::Began, position, fingerId);
    }
    static void TouchMove(Vector2 position, int fingerId = 0) {
        QueueTouch(TouchPhase::Moved, position, fingerId);
    }
    static void TouchUp(Vector2 position, int fingerId = 0) {
        QueueTouch(TouchPhase::Ended, position, fingerId);
    }
    // Touches queued and not yet taken by a frame.
    static int PendingTouchCount();
    // The touches this frame took (in the order queued).
    static const std::vector<TouchEvent>& FrameTouches();

    // Listeners receive each of the frame's touches in the UiInput phase; the UI's event system is one.
    static int AddTouchListener(std::function<void(const TouchEvent&)> listener);
    static void RemoveTouchListener(int id);

    // Hooks the layer into the frame once; every entry point calls it.
    static void Install();
};

}  // namespace engine
