/*
 * Moves values over time and types out label text, one UiStep at a time. Tweener::UiStep advances
 * a factor by the elapsed time, Sample clamps and eases it, and the subclass writes the resulting
 * value to a transform, widget, panel or camera. TweenPlayer starts a group of tweens and then
 * polls them until none is playing. Each of the three steppers settles its own finished state
 * before it runs onFinished, so a handler may start the same object again.
 */
#include "ui/Tween.h"

#include <cmath>

#include "engine/values/Utf8.h"
#include "ui/Markup.h"

namespace engine::ui {

namespace {

// Four parabolas joined end to end. Between the points where the curve touches about 1 it dips to
// 0.75, then 0.9375, then 0.984375, at the middle of each later piece.
float Bounce(float t) {
    if (t < 0.363636f) return 7.5685f * t * t;
    if (t < 0.727272f) {
        t -= 0.545454f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 0.90909f) {
        t -= 0.818181f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.9545454f;
    return 7.5625f * t * t + 0.984375f;
}

float Ease(TweenMethod m, float t) {
    switch (m) {
        case TweenMethod::Linear:
            return t;
        case TweenMethod::EaseIn:
            return 1.0f - std::sin(0.5f * Mathf::PI * (1.0f - t));
        case TweenMethod::EaseOut:
            return std::sin(0.5f * Mathf::PI * t);
        case TweenMethod::EaseInOut:
            return 0.5f - 0.5f * std::cos(Mathf::PI * t);
        case TweenMethod::BounceIn:
            return 1.0f - Bounce(1.0f - t);
        case TweenMethod::BounceOut:
            return Bounce(t);
    }
    return t;
}

template <typename T>
T* BeginTween(GameObject* go, float duration) {
    // An existing tween of this type is reused, so a second Begin replaces the running one instead
    // of competing with it. Its style, method, delay and handlers are kept.
    T* tw = go->GetComponent<T>();
    if (!tw) tw = go->AddComponent<T>();
    tw->duration = duration;
    tw->SetStartToCurrentValue();
    return tw;
}

}  // namespace

// ---------------------------------------------------------------- Tweener

void Tweener::OnEnable() {
    StepComponent::OnEnable();
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
}

void Tweener::Arm(bool forward) {
    direction_ = forward ? 1 : -1;
    if (!enabled()) SetEnabled(true);
    // Covers the case where OnEnable has not armed the delay, such as a tween on an inactive
    // object. started_ keeps a delay that is already running from being started over.
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
}

void Tweener::Play(bool forward) {
    Arm(forward);
    if (delayLeft_ <= 0.0f) Sample(factor_, false);
}

void Tweener::PlayFromStart(bool forward) {
    Arm(forward);
    ResetToBeginning();
}

void Tweener::ResetToBeginning() {
    // An inactive tween stays unstarted here, so its full delay is armed later by OnEnable or Arm.
    // An active one gets no such call and is armed below.
    started_ = false;
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
    if (isActiveAndEnabled()) {
        started_ = true;
        delayLeft_ = delay;
    }
}

void Tweener::JumpToStart() {
    factor_ = 0.0f;
    Sample(0.0f, false);
}

void Tweener::JumpToEnd() {
    factor_ = 1.0f;
    // The finished flag only reaches OnUpdate: this neither disables the tween nor runs
    // onFinished.
    Sample(1.0f, true);
}

void Tweener::Sample(float f, bool finished) {
    OnUpdate(Ease(method, Mathf::Clamp01(f)), finished);
}

void Tweener::UiStep(float realDelta, float scaledDelta) {
    float dt = ignoreTimeScale ? realDelta : scaledDelta;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // The time left over after the delay moves the tween in the same step. With 0.1 s of delay
        // left and a step of 0.25 s, it advances by 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    float step = duration > 0.0f ? dt / duration : 1.0f;
    factor_ += step * static_cast<float>(direction_);
    if (style == TweenStyle::Loop) {
        // Keeps the overshoot so the loop runs evenly: 1.25 becomes 0.25, and in reverse -0.25
        // becomes 0.75.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ > 1.0f) {
            // Reflects the overshoot at the end: 1.25 becomes 0.75, now moving backwards. The
            // branch below does the same at the start, where -0.25 becomes 0.25.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_ - std::floor(-factor_);
            direction_ = -direction_;
        }
    }
    bool done = style == TweenStyle::Once && (duration <= 0.0f || (direction_ > 0 && factor_ >= 1.0f) ||
                                              (direction_ < 0 && factor_ <= 0.0f));
    if (!done) {
        Sample(factor_, false);
        return;
    }
    // Snaps away the overshoot so that the last sample is exactly the end state. Disabling comes
    // before the handlers, since a handler that plays this tween again would otherwise have it
    // switched off afterwards.
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    SetEnabled(false);
    onFinished.Invoke(this);
}

std::vector<Tweener*> Tweener::InGroup(GameObject* go, int group, bool includeChildren,
                                       bool includeInactive) {
    std::vector<Tweener*> out;
    if (!go) return out;
    std::vector<Tweener*> all = includeChildren ? go->GetComponentsInChildren<Tweener>(includeInactive)
                                                : go->GetComponents<Tweener>();
    for (Tweener* t : all)
        if (t->tweenGroup == group) out.push_back(t);
    return out;
}

// ---------------------------------------------------------------- kinds

Vector3 TweenPosition::value() const {
    // SetValue uses the same space, so `from` and `to` must be in the space worldSpace selects.
    // Begin on a newly added tween therefore takes a local position.
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::SetValue(Vector3 v) {
    if (worldSpace)
        transform()->SetPosition(v);
    else
        transform()->SetLocalPosition(v);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos) {
    TweenPosition* tw = BeginTween<TweenPosition>(go, duration);
    tw->to = pos;
    tw->ResetToBeginning();
    tw->PlayForward();
    return tw;
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    TweenScale* tw = BeginTween<TweenScale>(go, duration);
    tw->to = scale;
    tw->ResetToBeginning();
    tw->PlayForward();
    return tw;
}

Widget* TweenAlpha::widget() const {
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    // A missing widget is remembered as well, so an object with only a panel isn't searched for a
    // widget at each sample.
    if (go != widgetFrom_ || go->ComponentEdits() != widgetEdits_) {
        widget_ = go->GetComponent<Widget>();
        widgetFrom_ = go;
        widgetEdits_ = go->ComponentEdits();
    }
    return widget_;
}

float TweenAlpha::value() const {
    if (Widget* w = widget()) return w->alpha();
    if (Panel* p = GetComponent<Panel>()) return p->alpha;
    return 1.0f;
}

void TweenAlpha::SetValue(float a) {
    if (Widget* w = widget())
        w->SetAlpha(a);
    else if (Panel* p = GetComponent<Panel>())
        p->alpha = a;
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    TweenAlpha* tw = BeginTween<TweenAlpha>(go, duration);
    tw->to = alpha;
    tw->ResetToBeginning();
    tw->PlayForward();
    return tw;
}

Color TweenColor::value() const {
    Widget* w = GetComponent<Widget>();
    return w ? w->color : Color::white();
}

void TweenColor::SetValue(Color c) {
    if (Widget* w = GetComponent<Widget>()) w->color = c;
}

float TweenOrthoSize::value() const {
    Camera* c = GetComponent<Camera>();
    return c ? c->orthographicSize : 1.0f;
}

void TweenOrthoSize::SetValue(float v) {
    // Root::UpdateScale writes this same field for the UI cameras under it when the screen size or
    // its own settings change.
    if (Camera* c = GetComponent<Camera>()) c->orthographicSize = v;
}

float TweenFieldOfView::value() const {
    Camera* c = GetComponent<Camera>();
    return c ? c->fieldOfView : 60.0f;
}

void TweenFieldOfView::SetValue(float v) {
    if (Camera* c = GetComponent<Camera>()) c->fieldOfView = v;
}

// ---------------------------------------------------------------- TweenPlayer

bool TweenPlayer::GatheredStill(const GameObject* target) const {
    return gatheredTarget_.Get() == target && target->ComponentEdits() == gatheredEdits_;
}

void TweenPlayer::Gather(GameObject* target) {
    gatheredTarget_ = Ref<GameObject>(target);
    gatheredEdits_ = target->ComponentEdits();
    gatheredTweens_.clear();
    gatheredTweenRefs_.clear();
    for (int i = 0; i < target->ComponentCount(); ++i) {
        // Entries stay null for components that aren't tweens, and both lists share one index. The
        // group is not filtered here, so changing tweenGroup needs no new gathering.
        Tweener* t = detail::ComponentAs<Tweener>(target->ComponentAt(i));
        gatheredTweens_.push_back(t);
        gatheredTweenRefs_.emplace_back(t);
    }
}

void TweenPlayer::Play(bool forward) {
    GameObject* target = tweenTarget ? tweenTarget.Get() : gameObject();
    playing_.clear();
    const auto start = [&](Tweener* t) {
        if (resetOnPlay) {
            // The direction first, so the reset goes to that direction's start.
            t->PlayFromStart(forward);
        } else {
            t->Play(forward);
        }
    };
    if (target && target->ActiveInHierarchy() && target->transform()->childCount() == 0) {
        // The same tweens, in the same order, as a gathering over the target alone.
        if (!GatheredStill(target)) Gather(target);
        for (size_t i = 0; i < gatheredTweens_.size(); ++i) {
            Tweener* t = gatheredTweens_[i];
            if (!t || t->tweenGroup != tweenGroup) continue;
            start(t);
            playing_.push_back(gatheredTweenRefs_[i]);
        }
    } else {
        // A null target gives an empty list, which ends in onFinished below. Tweens on inactive
        // objects are left out, as they would not advance.
        for (Tweener* t : Tweener::InGroup(target, tweenGroup, includeChildren, false)) {
            start(t);
            playing_.emplace_back(t);
        }
    }
    waiting_ = true;
    if (playing_.empty()) {
        waiting_ = false;
        onFinished.Invoke(this);
    }
}

void TweenPlayer::UiStep(float, float) {
    if (!waiting_) return;
    // A tween that was destroyed, disabled or deactivated counts as stopped. A looping one holds
    // the group open for as long as it stays enabled.
    for (const Ref<Tweener>& r : playing_)
        if (Tweener* t = r.Get(); t && t->isPlaying()) return;
    // Cleared before the handlers run, because a handler that calls Play fills playing_ and sets
    // waiting_ anew.
    waiting_ = false;
    playing_.clear();
    onFinished.Invoke(this);
}

// ---------------------------------------------------------------- Typewriter

void Typewriter::Restart() {
    Label* l = label();
    // While typing, the label holds only the shown part, so the whole text has to come from full_.
    Restart(l ? (typing_ ? full_ : l->text()) : std::string());
}

void Typewriter::Restart(std::string text) {
    full_ = std::move(text);
    shown_ = 0;
    timer_ = 0.0f;
    typing_ = true;
    if (Label* l = label()) l->SetText("");
    if (!isActiveAndEnabled()) return;
    // The first character shows at once.
    UiStep(0.0f, 0.0f);
}

void Typewriter::Finish() {
    if (!typing_) return;
    shown_ = full_.size();
    Complete();
}

void Typewriter::Complete() {
    typing_ = false;
    if (Label* l = label()) l->SetText(full_);
    onFinished.Invoke(this);
}

void Typewriter::UiStep(float realDelta, float scaledDelta) {
    if (!typing_) return;
    // Empty text ends here: Restart("") on an active object completes at once.
    if (shown_ >= full_.size()) {
        Complete();
        return;
    }
    float interval = charsPerSecond > 0.0f ? 1.0f / charsPerSecond : 0.0f;
    timer_ += ignoreTimeScale ? realDelta : scaledDelta;
    // Raises the timer to one full interval, which is what lets Restart show a character with a
    // step of zero time.
    if (shown_ == 0) timer_ = std::max(timer_, interval);
    // At 20 characters a second the interval is 0.05 s, so a timer of 0.12 s shows two and carries
    // 0.02 s over. A tag uses up an interval just as a character does. The small tolerance absorbs
    // float rounding that would delay a character by a step.
    while (shown_ < full_.size() && timer_ + 1e-6f >= interval) {
        timer_ -= interval;
        size_t tag = Markup::TagLength(full_, shown_);
        if (tag > 0) {
            shown_ += tag;
        } else {
            shown_ = engine::utf8::NextChar(full_, shown_);
        }
        // A speed of zero or less means no pacing: the whole text appears in one step.
        if (interval <= 0.0f) shown_ = full_.size();
    }
    if (Label* l = label()) l->SetText(full_.substr(0, shown_));
    if (shown_ >= full_.size()) Complete();
}

}  // namespace engine::ui
