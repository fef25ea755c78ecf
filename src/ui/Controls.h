#pragma once
// The controls: progress bars (with thumb), sliders, scroll bars, buttons, toggles with groups, event
// triggers with long press, and the drag forwarder of list items. A value set from code notifies its
// handlers only when it changes, at once and even from inside one of its own handlers; the silent
// forms change the value without notifying.
#include <string>

#include "ui/EventSystem.h"
#include "ui/Handler.h"
#include "ui/Widget.h"

namespace engine::ui {

class ScrollView;

#define ProgressFill_LIST(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
STARHOLD_ENUM(ProgressFill, ProgressFill_LIST)

class ProgressBar : public Component, public TouchReceiver {
  public:
    // Nested notifications beyond this depth are dropped with a warning (a handler that never settles).
    static constexpr int kMaxNotifyDepth = 8;

    Ref<Widget> foregroundWidget;
    Ref<Widget> backgroundWidget;
    Ref<Transform> thumb;
    ProgressFill fillDirection = ProgressFill::LeftToRight;
    // 0 for a continuous value, else the count of allowed values from 0 to 1.
    int numberOfSteps = 0;
    HandlerList onChange;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueSilently(float v) { Set(v, false); }
    void Set(float v, bool notify);
    // Redraws the foreground and the thumb for the current value.
    void ForceUpdate();

    void Start() override { ForceUpdate(); }

  protected:
    // The value at a world point along the bar (sliders).
    float ValueAt(Vector3 world) const;
    float value_ = 1.0f;
    int notifyDepth_ = 0;
};

// A progress bar the player drags: pressing or dragging on its touch area moves the value there.
class Slider : public ProgressBar {
  public:
    void OnTouchPress(bool pressed) override;
    void OnTouchDrag(Vector2 delta) override;
};

class ScrollBar : public ProgressBar {
  public:
    // The part of the bar the thumb covers (0..1).
    float barSize = 1.0f;
};

#define ButtonState_LIST(X) X(Normal, 0) X(Hover, 1) X(Pressed, 2) X(Disabled, 3)
STARHOLD_ENUM(ButtonState, ButtonState_LIST)

class Button : public Component, public TouchReceiver {
  public:
    // The widget that shows the state; the button's own object when unset.
    Ref<GameObject> tweenTarget;
    Color defaultColor = Color::white();
    Color hover = Color(0.88f, 0.88f, 0.88f, 1.0f);
    Color pressed = Color(0.72f, 0.72f, 0.72f, 1.0f);
    Color disabledColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    HandlerList onClick;

    const std::string& normalSprite() const { return normalSprite_; }
    // Also shows it at once while the button is in its normal state.
    void SetNormalSprite(std::string name);
    // Enabled with an enabled touch area (or none).
    bool isEnabled() const;
    void SetIsEnabled(bool on);
    ButtonState state() const { return state_; }
    void SetState(ButtonState s);

    void Awake() override;
    void OnTouchPress(bool down) override;
    void OnTouchClick() override;

  private:
    Sprite* TargetSprite() const;
    Widget* TargetWidget() const;
    std::string normalSprite_;
    ButtonState state_ = ButtonState::Normal;
    bool colorTaken_ = false;
};

class Toggle : public Component, public TouchReceiver {
  public:
    // Nested notifications beyond this depth are dropped with a warning (a handler that never settles).
    static constexpr int kMaxNotifyDepth = 8;

    // Toggles sharing a non-zero group switch each other off.
    int group = 0;
    bool startsActive = false;
    // In a group, whether a tap may switch the only active toggle off.
    bool optionCanBeNone = false;
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Ref<Widget> activeSprite;
    HandlerList onChange;

    bool value() const { return value_; }
    void SetValue(bool on) { Set(on, true); }
    void SetValueSilently(bool on) { Set(on, false); }
    void Set(bool on, bool notify);

    // The active toggle of a group, or null.
    static Toggle* GetActiveToggle(int group);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchClick() override;

  private:
    void Show();
    bool value_ = false;
    bool valueSet_ = false;
    int notifyDepth_ = 0;
};

// Raw touch events of an object as handler lists. A long press fires once when a press has lasted
// longPressTime seconds of real time.
class EventTrigger : public StepComponent, public TouchReceiver {
  public:
    HandlerList onPress;
    HandlerList onRelease;
    HandlerList onClick;
    HandlerList onLongPress;
    HandlerList onDragStart;
    HandlerList onDragEnd;
    float longPressTime = 0.5f;

    bool isPressed() const { return pressed_; }
    // Releases from code: the press ends (no long press follows) and onRelease runs.
    void FireRelease();

    void OnTouchPress(bool down) override;
    void OnTouchClick() override;
    void OnTouchDragStart() override { onDragStart.Invoke(this); }
    void OnTouchDragEnd() override { onDragEnd.Invoke(this); }
    void OnDisable() override;
    void UiStep(float realDelta, float scaledDelta) override;

  private:
    bool pressed_ = false;
    bool longFired_ = false;
    float held_ = 0.0f;
};

// On a list item: passes its presses and drags to the scroll view (found above it when unset).
class DragScrollView : public Component, public TouchReceiver {
  public:
    Ref<ScrollView> scrollView;

    void Start() override;
    void OnTouchPress(bool pressed) override;
    void OnTouchDrag(Vector2 delta) override;
};

}  // namespace engine::ui
