#pragma once
// The headless driver: finds widgets by path, reads what they show, and taps, holds and drags through
// the real hit test. A path is object names joined by "/" from a root; "Name[k]" is the k-th sibling
// (from 0) of that name; only active objects count unless asked otherwise. Taps are queued as touches
// and delivered in the next frame's UiInput phase; the stepping forms run that frame themselves.
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/values/Math.h"

namespace engine::ui {

#define TapStatus_LIST(X) \
    X(Delivered, 0) X(NotFound, 1) X(Hidden, 2) X(Disabled, 3) X(Blocked, 4) X(Missed, 5)
STARHOLD_ENUM(TapStatus, TapStatus_LIST)

struct TapResult {
    TapStatus status = TapStatus::NotFound;
    // The object whose collider takes the touch (Delivered and Blocked).
    std::string hitPath;
    // A sentence for test failures and scripts.
    std::string message;
    bool ok() const { return status == TapStatus::Delivered; }
    explicit operator bool() const { return ok(); }
};

class Driver {
  public:
    static GameObject* Find(std::string_view path, bool includeInactive = false);
    // The path that Find reads back to this object (siblings counted among active ones unless asked).
    static std::string PathOf(const GameObject* go, bool includeInactive = false);
    // The same with the roots gathered by the caller (EventSystem::Roots()).
    static std::string PathOf(const GameObject* go, const std::vector<GameObject*>& roots,
                              bool includeInactive);

    // The label text on the object (none when there is no label).
    static std::optional<std::string> Text(std::string_view path);
    // Active in the hierarchy and, when it is a widget, not faded out.
    static bool IsVisible(std::string_view path);
    static std::optional<std::string> SpriteName(std::string_view path);
    static std::optional<float> Fill(std::string_view path);
    // A slider's or progress bar's value, or 1/0 for a toggle.
    static std::optional<float> Value(std::string_view path);

    // Queues a tap at the centre of the object's touch area and, with `step`, runs the frame that
    // delivers it. Reports a hidden or disabled target without tapping, and names what would take the
    // touch when something else lies on top (the tap still goes there, as a real one would).
    static TapResult Tap(std::string_view path, bool step = true);
    static TapResult TapAt(Vector2 screen, bool step = true);
    // Presses, runs frames for `seconds`, releases and runs the releasing frame.
    static TapResult PressAndHold(std::string_view path, float seconds);
    // Presses on the object, moves by `delta` UI units over `frames` frames, releases (all stepped).
    static TapResult Drag(std::string_view path, Vector2 delta, int frames = 5);
    // The checks of a tap without touching anything, for callers that run the frames themselves
    // (scripted runs): where the touch would land and the screen pixels per UI unit there, set
    // when the status is Delivered, Blocked or Missed.
    static TapResult Aim(std::string_view path, Vector2* screen, float* pixelsPerUnit = nullptr);
    // Where a tap on the object lands, in screen pixels; none when it has no touch area or widget.
    static std::optional<Vector2> ScreenPoint(const GameObject* go);

    // One line per visible widget in hierarchy order: path, kind, text or sprite, value.
    static std::string Dump();
};

}  // namespace engine::ui
