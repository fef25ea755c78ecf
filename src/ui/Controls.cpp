/*
 * Implements the touch controls: progress bars and sliders, buttons, toggles, press triggers and
 * the scroll-view drag relay. Touch events come in through the OnTouch methods, change a small
 * state held by the control, repaint its target widgets and then call the handlers. Bars and
 * toggles let handlers set the value again from inside a notification, up to a depth limit.
 * Toggles also share one list of the enabled ones, through which a group keeps a single member on.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Debug.h"
#include "ui/Layout.h"

namespace engine::ui {

namespace {

// Holds the enabled toggles in the order they were enabled. Being a function-local static, it
// exists from first use, whatever the initialisation order. An entry may outlive its toggle, so
// readers test for null.
std::vector<Ref<Toggle>>& Toggles() {
    static std::vector<Ref<Toggle>> list;
    return list;
}

}  // namespace

// ---------------------------------------------------------------- ProgressBar

void ProgressBar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // Snaps to evenly spaced stops that include both ends: 5 steps give 4 intervals, so 0.6
    // becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    // Compared after snapping, so a drag that stays within one step neither redraws nor notifies.
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    if (!notify) return;
    // Stops handlers that keep setting new values from recursing without end. The value and the
    // drawing are already updated here; only the call to the handlers is lost.
    if (notifyDepth_ >= kMaxNotifyDepth) {
        Debug::LogWarning("ProgressBar " + name() +
                          ": change handlers keep changing the value; notification dropped");
        return;
    }
    ++notifyDepth_;
    onChange.Invoke(this);
    --notifyDepth_;
}

void ProgressBar::ForceUpdate() {
    if (Widget* fg = foregroundWidget.Get())
        if (auto* s = dynamic_cast<Sprite*>(fg)) {
            s->SetFillAmount(value_);
            // The fill amount is the same for opposite directions; invert makes the sprite fill
            // from the other end.
            s->invert =
                fillDirection == ProgressFill::RightToLeft || fillDirection == ProgressFill::TopToBottom;
        }
    Transform* t = thumb.Get();
    // ValueAt picks its widget the same way, so the thumb and the touch are measured along the
    // same one.
    Widget* along = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
    if (!t || !along) return;
    auto c = along->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    Vector3 from, to;
    switch (fillDirection) {
        case ProgressFill::LeftToRight:
            // The ends of the thumb's path are the midpoints of two opposite edges; here corners 0
            // and 1 give the left edge and 2 and 3 the right.
            from = (c[0] + c[1]) * 0.5f;
            to = (c[2] + c[3]) * 0.5f;
            break;
        case ProgressFill::RightToLeft:
            from = (c[2] + c[3]) * 0.5f;
            to = (c[0] + c[1]) * 0.5f;
            break;
        case ProgressFill::BottomToTop:
            from = (c[0] + c[3]) * 0.5f;
            to = (c[1] + c[2]) * 0.5f;
            break;
        case ProgressFill::TopToBottom:
            from = (c[1] + c[2]) * 0.5f;
            to = (c[0] + c[3]) * 0.5f;
            break;
    }
    Vector3 p = Vector3::LerpUnclamped(from, to, value_);
    // Keeps the thumb's own z, so moving it along the bar does not change its depth.
    p.z = t->position().z;
    t->SetPosition(p);
}

// Turns a world point into a fraction along the fill direction. With x from 100 to 300, a touch at
// 250 gives 0.75 left to right and 0.25 right to left. A touch at 350 gives 1.25, as clamping is
// left to Set. A rect without extent returns the current value, which avoids a division by zero.
float ProgressBar::ValueAt(Vector3 world) const {
    Widget* along = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
    Rect r =
        along ? along->WorldRect() : (GetComponent<Widget>() ? GetComponent<Widget>()->WorldRect() : Rect());
    switch (fillDirection) {
        case ProgressFill::LeftToRight:
            return r.width > 0 ? (world.x - r.xMin()) / r.width : value_;
        case ProgressFill::RightToLeft:
            return r.width > 0 ? (r.xMax() - world.x) / r.width : value_;
        case ProgressFill::BottomToTop:
            return r.height > 0 ? (world.y - r.yMin()) / r.height : value_;
        case ProgressFill::TopToBottom:
            return r.height > 0 ? (r.yMax() - world.y) / r.height : value_;
    }
    return value_;
}

void Slider::OnTouchPress(bool pressed) {
    if (pressed) SetValue(ValueAt(EventSystem::TouchWorldPoint()));
}

void Slider::OnTouchDrag(Vector2) {
    // Uses the touch point rather than the drag delta, so errors do not add up and the thumb stays
    // under the finger.
    SetValue(ValueAt(EventSystem::TouchWorldPoint()));
}

// ---------------------------------------------------------------- Button

Widget* Button::TargetWidget() const {
    GameObject* go = tweenTarget ? tweenTarget.Get() : gameObject();
    return go ? go->GetComponent<Widget>() : nullptr;
}

// Null when the target is another kind of widget; state colours still apply then, but sprite swaps
// are skipped.
Sprite* Button::TargetSprite() const {
    return dynamic_cast<Sprite*>(TargetWidget());
}

// Keeps a normal sprite that was set before Awake. The default colour is read before the disabled
// state is painted, otherwise the disabled tint would be taken as the normal colour.
void Button::Awake() {
    if (Sprite* s = TargetSprite(); s && normalSprite_.empty()) normalSprite_ = s->spriteName;
    if (Widget* w = TargetWidget(); w && !colorTaken_) {
        defaultColor = w->color;
        colorTaken_ = true;
    }
    if (!isEnabled()) SetState(ButtonState::Disabled);
}

void Button::SetNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    // In another state only the name is stored; the next return to Normal shows it.
    if (state_ == ButtonState::Normal)
        if (Sprite* s = TargetSprite()) s->spriteName = normalSprite_;
}

bool Button::isEnabled() const {
    if (!enabled()) return false;
    TouchCollider* c = GetComponent<TouchCollider>();
    return !c || c->enabled();
}

void Button::SetIsEnabled(bool on) {
    // Writes to the same switch that isEnabled reads: the collider if there is one, else the
    // component itself.
    if (TouchCollider* c = GetComponent<TouchCollider>())
        c->SetEnabled(on);
    else
        SetEnabled(on);
    SetState(on ? ButtonState::Normal : ButtonState::Disabled);
}

// Repaints from the stored colours, so a colour put straight on the widget lasts only until the
// next state change unless defaultColor is changed too.
void Button::SetState(ButtonState s) {
    state_ = s;
    if (Widget* w = TargetWidget()) {
        switch (s) {
            case ButtonState::Normal:
                w->color = defaultColor;
                break;
            case ButtonState::Hover:
                w->color = hover;
                break;
            case ButtonState::Pressed:
                w->color = pressed;
                break;
            case ButtonState::Disabled:
                w->color = disabledColor;
                break;
        }
    }
    if (Sprite* sp = TargetSprite()) {
        // A state without its own sprite falls back to the normal one, and an empty normal name
        // leaves the current sprite alone.
        const std::string* name = &normalSprite_;
        if (s == ButtonState::Hover && !hoverSprite.empty()) name = &hoverSprite;
        if (s == ButtonState::Pressed && !pressedSprite.empty()) name = &pressedSprite;
        if (s == ButtonState::Disabled && !disabledSprite.empty()) name = &disabledSprite;
        if (!name->empty()) sp->spriteName = *name;
    }
}

void Button::OnTouchPress(bool down) {
    // A button disabled while held ignores the release, which would otherwise paint it Normal
    // again.
    if (!isEnabled()) return;
    SetState(down ? ButtonState::Pressed : ButtonState::Normal);
}

void Button::OnTouchClick() {
    if (isEnabled()) onClick.Invoke(this);
}

// ---------------------------------------------------------------- Toggle

void Toggle::Awake() {
    // A value given through Set before Awake wins over startsActive.
    if (!valueSet_) value_ = startsActive;
    Show();
}

void Toggle::OnEnable() {
    Toggles().emplace_back(this);
}

void Toggle::OnDisable() {
    auto& list = Toggles();
    // Also clears out entries whose toggle no longer exists.
    std::erase_if(list, [this](const Ref<Toggle>& r) { return !r || r.Get() == this; });
}

// Looks at enabled toggles only; null means that none in the group is on.
Toggle* Toggle::GetActiveToggle(int g) {
    for (const Ref<Toggle>& r : Toggles())
        if (Toggle* t = r.Get(); t && t->group == g && t->value_) return t;
    return nullptr;
}

void Toggle::Show() {
    if (Widget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
    // Marked even when the value does not change, so Set(false) before Awake keeps a toggle off
    // although startsActive is true.
    valueSet_ = true;
    if (on == value_) return;
    if (on && group != 0) {
        // The others of the group switch off first, each telling its own handlers (over a copy: those
        // handlers may make or destroy toggles).
        const std::vector<Ref<Toggle>> others = Toggles();
        for (const Ref<Toggle>& r : others)
            if (Toggle* t = r.Get(); t && t != this && t->group == group && t->value_) t->Set(false, notify);
    }
    // Switched on only after the others are off, so their handlers still read this toggle as off.
    value_ = on;
    Show();
    if (!notify) return;
    if (notifyDepth_ >= kMaxNotifyDepth) {
        Debug::LogWarning("Toggle " + name() +
                          ": change handlers keep changing the value; notification dropped");
        return;
    }
    ++notifyDepth_;
    onChange.Invoke(this);
    --notifyDepth_;
}

void Toggle::OnTouchClick() {
    // Clicking the toggle that is on would leave its group with none, so it is ignored unless
    // optionCanBeNone allows that.
    if (value_ && group != 0 && !optionCanBeNone) return;
    Set(!value_, true);
}

// ---------------------------------------------------------------- EventTrigger

void EventTrigger::OnTouchPress(bool down) {
    if (down) {
        pressed_ = true;
        longFired_ = false;
        held_ = 0.0f;
        onPress.Invoke(this);
    } else if (pressed_) {
        // Cleared before the handlers run, so one press gives at most one release, also when
        // FireRelease came first.
        pressed_ = false;
        onRelease.Invoke(this);
    }
}

void EventTrigger::FireRelease() {
    pressed_ = false;
    onRelease.Invoke(this);
}

void EventTrigger::OnTouchClick() {
    onClick.Invoke(this);
}

void EventTrigger::OnDisable() {
    StepComponent::OnDisable();
    // Drops the press without calling onRelease, and the long-press timer does not resume on
    // enabling.
    pressed_ = false;
}

void EventTrigger::UiStep(float realDelta, float) {
    if (!pressed_ || longFired_) return;
    held_ += realDelta;
    // The small margin lets a sum of frame times that rounds just under longPressTime still count.
    if (held_ + 1e-6f < longPressTime) return;
    // Set before the handlers run; it limits the long press to one per press, until the next touch
    // down resets it.
    longFired_ = true;
    onLongPress.Invoke(this);
}

// ---------------------------------------------------------------- DragScrollView

void DragScrollView::Start() {
    if (!scrollView) scrollView = Ref<ScrollView>(gameObject()->GetComponentInParent<ScrollView>(true));
}

void DragScrollView::OnTouchPress(bool pressed) {
    // Looks again when no view is known yet, for instance when the press comes before Start.
    if (!scrollView) Start();
    if (ScrollView* sv = scrollView.Get()) sv->Press(pressed);
}

void DragScrollView::OnTouchDrag(Vector2 delta) {
    if (ScrollView* sv = scrollView.Get()) sv->Drag(delta);
}

}  // namespace engine::ui
