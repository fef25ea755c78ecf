#pragma once
// Tweens: a value eased from `from` to `to` over a duration after a start delay, once, looping or
// ping-ponging. Enabled means playing. They run on real (unscaled) time unless ignoreTimeScale is
// cleared, so they move while the game is paused. A tween player plays every tween of one group
// under a target and reports when the group is done. The typewriter types a label's text.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "ui/Handler.h"
#include "ui/Widget.h"

namespace engine::ui {

#define TweenStyle_LIST(X) X(Once, 0) X(Loop, 1) X(PingPong, 2)
STARHOLD_ENUM(TweenStyle, TweenStyle_LIST)
#define TweenMethod_LIST(X) \
    X(Linear, 0) X(EaseIn, 1) X(EaseOut, 2) X(EaseInOut, 3) X(BounceIn, 4) X(BounceOut, 5)
STARHOLD_ENUM(TweenMethod, TweenMethod_LIST)

class Tweener : public StepComponent {
  public:
    TweenStyle style = TweenStyle::Once;
    TweenMethod method = TweenMethod::Linear;
    float duration = 1.0f;
    // Seconds before the tween first moves after it starts (or is reset).
    float delay = 0.0f;
    int tweenGroup = 0;
    // True: real time (the default). False: scaled time, frozen at time scale 0.
    bool ignoreTimeScale = true;
    HandlerList onFinished;

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f) { factor_ = Mathf::Clamp01(f); }
    // +1 forward, -1 in reverse.
    int direction() const { return direction_; }
    bool isPlaying() const { return isActiveAndEnabled(); }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Starts (or continues) in that direction from the current factor.
    void Play(bool forward);
    // Play(forward) then ResetToBeginning(), without the sample that Play shows and the reset
    // overwrites at once (every tween's sample only sets its value).
    void PlayFromStart(bool forward);
    void Toggle() { Play(direction_ < 0); }
    // Back to the start of the current direction (the start delay applies again) and shows it.
    void ResetToBeginning();
    // Shows the start or end state at once; the playing flag is left as it is.
    void JumpToStart();
    void JumpToEnd();
    // Shows the state at factor f (0..1) through the easing method.
    void Sample(float f, bool finished);
    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    void OnEnable() override;
    void UiStep(float realDelta, float scaledDelta) override;

    // Every tween of this group on the object (and below it, inactive ones included when asked).
    static std::vector<Tweener*> InGroup(GameObject* go, int group, bool includeChildren,
                                         bool includeInactive);

  protected:
    virtual void OnUpdate(float eased, bool finished) = 0;

  private:
    // What both plays do first: the direction, enabled, and the start delay armed once.
    void Arm(bool forward);

    float factor_ = 0.0f;
    int direction_ = 1;
    bool started_ = false;
    float delayLeft_ = 0.0f;
};

// A tween between two values that reads and writes its target through value() and SetValue().
template <typename T>
class ValueTween : public Tweener {
  public:
    T from, to;
    virtual T value() const = 0;
    virtual void SetValue(T v) = 0;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    explicit ValueTween(T initial = T()) : from(initial), to(initial) {}
    void OnUpdate(float t, bool) override { SetValue(from + (to - from) * t); }
};

class TweenPosition : public ValueTween<Vector3> {
  public:
    bool worldSpace = false;
    Vector3 value() const override;
    void SetValue(Vector3 v) override;
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos);
};

// Euler angles in degrees, interpolated per axis.
class TweenRotation : public ValueTween<Vector3> {
  public:
    Vector3 value() const override { return transform()->localEulerAngles(); }
    void SetValue(Vector3 v) override { transform()->SetLocalEulerAngles(v); }
};

class TweenScale : public ValueTween<Vector3> {
  public:
    TweenScale() : ValueTween(Vector3::one()) {}
    Vector3 value() const override { return transform()->localScale(); }
    void SetValue(Vector3 v) override { transform()->SetLocalScale(v); }
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);
};

// The alpha of the widget on the object, or of its panel when it has no widget.
class TweenAlpha : public ValueTween<float> {
  public:
    TweenAlpha() : ValueTween(1.0f) {}
    float value() const override;
    void SetValue(float a) override;
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

  private:
    // GetComponent<Widget>(), looked up again only when the object's components change: a pooled
    // number fades many times a second.
    Widget* widget() const;
    mutable const GameObject* widgetFrom_ = nullptr;
    mutable uint64_t widgetEdits_ = 0;
    mutable Widget* widget_ = nullptr;
};

class TweenColor : public ValueTween<Color> {
  public:
    TweenColor() : ValueTween(Color::white()) {}
    Color value() const override;
    void SetValue(Color c) override;
};

// The orthographic size of the camera on the object.
class TweenOrthoSize : public ValueTween<float> {
  public:
    TweenOrthoSize() : ValueTween(1.0f) {}
    float value() const override;
    void SetValue(float v) override;
};

// The vertical field of view of the camera on the object, in degrees.
class TweenFieldOfView : public ValueTween<float> {
  public:
    TweenFieldOfView() : ValueTween(60.0f) {}
    float value() const override;
    void SetValue(float v) override;
};

// Plays the tweens of one group under a target (its own object when unset) and runs onFinished once
// all of them have stopped.
class TweenPlayer : public StepComponent {
  public:
    Ref<GameObject> tweenTarget;
    int tweenGroup = 0;
    bool includeChildren = true;
    // Each play starts the tweens from their beginning.
    bool resetOnPlay = false;
    HandlerList onFinished;

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    bool isPlaying() const { return waiting_; }

    void UiStep(float realDelta, float scaledDelta) override;

  private:
    // Pooled numbers replay one group many times a second: for a target without children, the
    // components seen at the last gathering and the tweens among them (null for the others) stand in
    // for a new gathering while the target holds exactly those components.
    bool GatheredStill(const GameObject* target) const;
    void Gather(GameObject* target);

    std::vector<Ref<Tweener>> playing_;
    bool waiting_ = false;
    // The target of the last gathering (the same object while the handle still reads the pointer) and
    // its component edits then: with both unchanged it holds exactly the components gathered.
    Ref<GameObject> gatheredTarget_;
    uint64_t gatheredEdits_ = 0;
    std::vector<Tweener*> gatheredTweens_;
    std::vector<Ref<Tweener>> gatheredTweenRefs_;
};

// Types the text of the label on its object, a character at a time; a markup tag appears whole.
class Typewriter : public StepComponent {
  public:
    float charsPerSecond = 20.0f;
    bool ignoreTimeScale = true;
    HandlerList onFinished;

    // Starts over with the label's current text (or with `text`, which the label then holds).
    void Restart();
    void Restart(std::string text);
    // Shows the whole text now and finishes.
    void Finish();
    bool isTyping() const { return typing_; }
    const std::string& fullText() const { return full_; }

    void UiStep(float realDelta, float scaledDelta) override;

  private:
    void Complete();
    Label* label() const { return GetComponent<Label>(); }
    std::string full_;
    size_t shown_ = 0;
    float timer_ = 0.0f;
    bool typing_ = false;
};

}  // namespace engine::ui
