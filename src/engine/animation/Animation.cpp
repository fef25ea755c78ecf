#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

namespace {

// Players in creation order; a destroyed one leaves a gap until the next frame's pass.
struct Players {
    std::vector<Animated*> list;
    bool gaps = false;
    bool installed = false;

    void Install() {
        if (installed) return;
        installed = true;
        Frame::AddPhaseHandler(FramePhase::UiStep, [this] { Run(); });
    }
    void Run() {
        if (gaps) {
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            gaps = false;
        }
        const float dt = Time::deltaTime();
        if (dt == 0.0f) return;
        // Players made during this pass start next frame.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Animated* a = list[i];
            if (a && !a->stillNow() && !a->IsDestroyed() && a->isActiveAndEnabled()) a->Advance(dt);
        }
    }
};

Players& ThePlayers() {
    static Players players;
    return players;
}

}  // namespace

Animated::Animated() {
    ThePlayers().Install();
    ThePlayers().list.push_back(this);
}

Animated::Animated(const Animated& other) : Component(other) {
    ThePlayers().Install();
    ThePlayers().list.push_back(this);
}

Animated::~Animated() {
    Players& p = ThePlayers();
    auto it = std::find(p.list.begin(), p.list.end(), this);
    if (it != p.list.end()) {
        *it = nullptr;
        p.gaps = true;
    }
}

}  // namespace detail

void AnimationState::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (Animation* a = owner_.of) on ? a->Enlist(this) : a->Delist(this);
}

WrapMode AnimationState::EffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip_ ? clip_->wrapMode : WrapMode::Default;
}

Animation::Animation(const Animation& other)
    : Animated(other),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      clip_(other.clip_) {
    states_.reserve(other.states_.size());
    for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(*s));
    Relist();
}

void Animation::Enlist(AnimationState* state) {
    // playing_ runs along states_: step past the playing states that come before this one.
    auto at = playing_.begin();
    for (const auto& s : states_) {
        if (s.get() == state) break;
        if (at != playing_.end() && *at == s.get()) ++at;
    }
    playing_.insert(at, state);
    still_ = false;
}

void Animation::Delist(AnimationState* state) {
    if (auto it = std::find(playing_.begin(), playing_.end(), state); it != playing_.end())
        playing_.erase(it);
    still_ = playing_.empty();
}

void Animation::Relist() {
    playing_.clear();
    for (const auto& s : states_) {
        s->owner_.of = this;
        if (s->enabled_) playing_.push_back(s.get());
    }
    still_ = playing_.empty();
}

void Animation::AddClip(ClipPtr clip, std::string name) {
    if (!clip) return;
    statesStamp_ = NextStamp();
    if (name.empty()) name = clip->name;
    auto state = std::make_unique<AnimationState>(name, std::move(clip));
    state->wrapMode = wrapMode;
    state->owner_.of = this;
    for (auto& s : states_) {
        if (s->name() == name) {
            s = std::move(state);
            Relist();
            return;
        }
    }
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    statesStamp_ = NextStamp();
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
    Relist();
}

void Animation::RemoveClip(const ClipPtr& clip) {
    if (!clip) return;
    statesStamp_ = NextStamp();
    // Compared through a copy: `clip` may be a state's own, which goes with the first state removed.
    const ClipPtr removed = clip;
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->clip() == removed; });
    Relist();
}

ClipPtr Animation::GetClip(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s ? s->clip() : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

namespace {

// The program never changes its locale, so folding is the "C" locale's: only A to Z. Folded here
// rather than through tolower, as enemies ask for their clips every frame.
char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `a` equals `folded`, a name folded already, without regard to case.
bool FoldsTo(std::string_view a, std::string_view folded) {
    return a.size() == folded.size() &&
           std::equal(a.begin(), a.end(), folded.begin(), [](char x, char y) { return FoldAscii(x) == y; });
}

std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = FoldAscii(c);
    return out;
}

}  // namespace

AnimationState::AnimationState(std::string name, ClipPtr clip)
    : name_(std::move(name)), foldedName_(Folded(name_)), clip_(std::move(clip)) {
    if (clip_) foldedClipName_ = Folded(clip_->name);
    clipNamedAlike_ = clip_ && foldedClipName_ == foldedName_;
}

AnimationState* Animation::FindStateIgnoringCase(std::string_view name) const {
    // Enemies ask for their clips several times a frame: the names are folded once, when the state is
    // made (a clip is shared and const, its name fixed), and a clip named as its state is one test.
    for (const auto& s : states_) {
        if (FoldsTo(name, s->foldedName_)) return s.get();
        if (s->clip_ && !s->clipNamedAlike_ && FoldsTo(name, s->foldedClipName_)) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::StateAt(int index) const {
    if (index < 0 || index >= GetClipCount()) return nullptr;
    return states_[static_cast<size_t>(index)].get();
}

bool Animation::Play() {
    if (!clip_) return false;
    for (const auto& s : states_)
        if (s->clip() == clip_) return Play(s->name());
    return Play(clip_->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    // Halting takes a state out of playing_.
    for (size_t i = 0; i < playing_.size();) {
        if (playing_[i] != target)
            Halt(*playing_[i]);
        else
            ++i;
    }
    target->SetEnabled(true);
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    (void)fadeLength;
    return Play(name);
}

void Animation::Stop() {
    for (auto& s : states_) Halt(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) Halt(*s);
}

void Animation::Rewind() {
    for (auto& s : states_) s->time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled_;
}

bool Animation::IsPlaying() const {
    return !playing_.empty();
}

void Animation::Sample() {
    // Posing changes no state's flag.
    for (AnimationState* s : playing_) {
        const ClipTime ct = WrapClipTime(s->time, s->length(), s->speed, s->EffectiveWrapMode());
        Pose(*s, ct.poseTime);
    }
}

void Animation::OnEnable() {
    if (playAutomatically && clip_) Play();
}

void Animation::Advance(float dt) {
    // The playing states alone, in state order; a finished one leaves the list, and the next takes its
    // place. Posing changes no state's flag.
    for (size_t i = 0; i < playing_.size();) {
        AnimationState& s = *playing_[i];
        s.time += dt * s.speed;
        const ClipTime ct = WrapClipTime(s.time, s.length(), s.speed, s.EffectiveWrapMode());
        Pose(s, ct.poseTime);
        if (ct.finished)
            Halt(s);
        else
            ++i;
    }
}

void Animation::Pose(AnimationState& state, float clipTime) {
    state.sampledTime_ = clipTime;
    if (state.clip() && !state.clip()->curves.empty() && transform())
        state.clip()->SampleOn(*transform(), clipTime);
}

}  // namespace engine
