#pragma once
// Input between frames: the back key, touches, the mouse and the keyboard. All are fed by whoever
// feeds them (the desktop view, the headless driver, tests) and take effect inside the next frame.
// The back key reads as "down this frame" from the Input phase on; queued touches are delivered to the
// UI's listeners in the UiInput phase, in the order queued. Beside those events the game may poll the
// current state, taken once per frame in the Input phase: the fingers on the screen with their phases,
// the mouse buttons and pointer, the held keys and two key axes that ramp toward the held keys.
// Screen points are in pixels from the bottom-left corner.
#include <functional>
#include <vector>

#include "engine/values/Enum.h"
#include "engine/values/Math.h"

namespace engine {

#define TouchPhase_LIST(X) X(Began, 0) X(Moved, 1) X(Stationary, 2) X(Ended, 3) X(Canceled, 4)
STARHOLD_ENUM(TouchPhase, TouchPhase_LIST)

// Letters carry their lower-case character code; the arrows have codes of their own. (The list
// takes Key_, not X, since X is one of its keys.)
// clang-format off
#define KeyCode_LIST(Key_)                                                                        \
    Key_(None, 0) Key_(Return, 13) Key_(Escape, 27) Key_(Space, 32)                                  \
    Key_(A, 97) Key_(B, 98) Key_(C, 99) Key_(D, 100) Key_(E, 101) Key_(F, 102) Key_(G, 103)          \
    Key_(H, 104) Key_(I, 105) Key_(J, 106) Key_(K, 107) Key_(L, 108) Key_(M, 109) Key_(N, 110)       \
    Key_(O, 111) Key_(P, 112) Key_(Q, 113) Key_(R, 114) Key_(S, 115) Key_(T, 116) Key_(U, 117)       \
    Key_(V, 118) Key_(W, 119) Key_(X, 120) Key_(Y, 121) Key_(Z, 122)                                 \
    Key_(ArrowUp, 300) Key_(ArrowDown, 301) Key_(ArrowLeft, 302) Key_(ArrowRight, 303)
// clang-format on
STARHOLD_ENUM(KeyCode, KeyCode_LIST)

// Horizontal: D or the right arrow toward +1, A or the left arrow toward -1. Vertical: W or the up
// arrow toward +1, S or the down arrow toward -1.
#define KeyAxis_LIST(X) X(Horizontal, 0) X(Vertical, 1)
STARHOLD_ENUM(KeyAxis, KeyAxis_LIST)

// Where a queued touch comes from: a finger on a screen, or a desktop's mouse standing in for one (the
// UI takes both alike; only screen contacts are polled as touches, the mouse is polled as the mouse).
#define TouchSource_LIST(X) X(Screen, 0) X(Mouse, 1)
STARHOLD_ENUM(TouchSource, TouchSource_LIST)

struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    TouchSource source = TouchSource::Screen;
};

// One finger on the screen as polled this frame. A finger that began (or ended) this frame shows that
// phase for this frame; one that neither moved nor lifted is Stationary; an ended one is gone the
// frame after.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // The movement since the last frame.
    Vector2 deltaPosition;
};

class Input {
  public:
    // Units of axis per second of unscaled time that a key axis moves toward its target (so a held
    // key takes 1/kAxisRate seconds to reach full deflection, and as long to fall back).
    static constexpr float kAxisRate = 3.0f;
    static constexpr int kPrimaryButton = 0;
    static constexpr int kMouseButtons = 3;

    // The back key (Escape on a desktop): true for the whole of the frame after it was pressed.
    static bool GetBackKeyDown();
    static void PressBack();

    static void QueueTouch(TouchPhase phase, Vector2 position, int fingerId = 0,
                           TouchSource source = TouchSource::Screen);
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

    // ---- Polled state of this frame ----------------------------------------------------------------

    // The fingers on the screen in the order they went down.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    // Index in [0, touchCount()).
    static const Touch& GetTouch(int index) { return touches()[static_cast<size_t>(index)]; }

    // Button 0 is the primary one; a button outside 0 .. kMouseButtons - 1 is never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer, in screen pixels; it stays where it was last seen.
    static Vector2 mousePosition();

    static bool GetKey(KeyCode key);
    // Pressed or released this frame; the back key also reads as Escape down.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // -1 .. 1, moved toward the held keys by kAxisRate per second each frame.
    static float GetAxis(KeyAxis axis);

    // ---- Feeding the polled state ------------------------------------------------------------------
    // Changes take effect at the next frame, in the order fed. A change undone before that frame (a
    // key pressed and released, a finger down and up) still shows for one frame: the undoing half
    // waits for the frame after, so no press is lost between two frames.

    static void SetKey(KeyCode key, bool down);
    static void KeyDown(KeyCode key) { SetKey(key, true); }
    static void KeyUp(KeyCode key) { SetKey(key, false); }
    static void SetMouseButton(int button, bool down);
    static void MoveMouse(Vector2 position);
    // Releases every held key and mouse button (a window losing focus never hears their release).
    static void ReleaseAll();

    // Hooks the layer into the frame once; every entry point calls it.
    static void Install();
};

}  // namespace engine
