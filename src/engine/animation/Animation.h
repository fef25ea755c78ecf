#pragma once
// The clip player: named states over shared clips, advanced once a frame in scaled time after the
// routines and before the late updates (the frame's UiStep phase), posing the transforms the clips
// animate.
//
// Stopping a state (Stop, Play of another, a once-clip reaching its end) rewinds it to 0; Play of a
// stopped state starts it from the time it holds, so a stopped state starts at 0 and a time set after
// Play sticks, while one set before a Stop does not. Play of a playing state lets it run on.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation;

namespace detail {

// Clip and state players, advanced together in creation order each frame.
class Animated : public Component {
  public:
    ~Animated() override;
    virtual void Advance(float dt) = 0;
    // Set while Advance would do nothing (no state playing), so the frame's pass skips the player.
    bool stillNow() const { return still_; }

  protected:
    Animated();
    Animated(const Animated& other);
    bool still_ = false;
};

}  // namespace detail

class AnimationState {
  public:
    AnimationState(std::string name, ClipPtr clip);
    AnimationState(const AnimationState&) = default;
    // Would change the flag behind its player's back.
    AnimationState& operator=(const AnimationState&) = delete;

    const std::string& name() const { return name_; }
    const ClipPtr& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0.0f; }

    // Seconds into the clip; grows past the length for wrapping clips (the pose wraps).
    float time = 0.0f;
    // Negative runs backwards.
    float speed = 1.0f;
    float weight = 1.0f;
    // Playing. Its player keeps a list of the playing states, so the flag changes through the setter.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Default takes the clip's own mode, and a clip without one plays once.
    WrapMode wrapMode = WrapMode::Default;

    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
    WrapMode EffectiveWrapMode() const;

    // The clip time of the last pose applied (by playback or Sample), -1 before any.
    float sampledTime() const { return sampledTime_; }

  private:
    friend class Animation;
    // The player holding the state; a copy of a state belongs to no player until one takes it.
    struct Owner {
        Animation* of = nullptr;
        Owner() = default;
        Owner(const Owner&) {}
        Owner& operator=(const Owner&) { return *this; }
    };
    bool enabled_ = false;
    Owner owner_;
    std::string name_;
    // The names in ASCII lower case, for the case-blind lookup.
    std::string foldedName_, foldedClipName_;
    bool clipNamedAlike_ = false;  // the clip's name folds to the state's
    ClipPtr clip_;
    float sampledTime_ = -1.0f;
};

class Animation final : public detail::Animated {
  public:
    Animation() { still_ = true; }
    Animation(const Animation& other);

    // The default clip: Play() plays it, and it starts by itself on enable when playAutomatically.
    const ClipPtr& clip() const { return clip_; }
    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
    bool playAutomatically = true;
    // The mode given to states added from now on.
    WrapMode wrapMode = WrapMode::Default;

    // Adds a state for the clip under `name` (the clip's own name when empty). A state of that name
    // is replaced. A null clip is ignored.
    void AddClip(ClipPtr clip, std::string name = {});
    void RemoveClip(std::string_view name);
    // Every state playing this clip.
    void RemoveClip(const ClipPtr& clip);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    ClipPtr GetClip(std::string_view name) const;

    // The state of that name, or null.
    AnimationState* GetState(std::string_view name) const;
    // The first state whose name, or whose clip's name, equals `name` without regard to ASCII case;
    // null when none does. Battle objects name their clips in whatever case their templates chose.
    AnimationState* FindStateIgnoringCase(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    AnimationState* StateAt(int index) const;
    // Changes whenever the state list does (a clip added, replaced or removed) and differs between
    // players, so a state found by name may be kept for as long as the stamp it was found under holds.
    uint64_t statesStamp() const { return statesStamp_; }
    // The last stamp given to any player (each one made takes one too): while it holds, no player's
    // state list has changed, so a kept state is checked without reading its player.
    static uint64_t LastStamp() { return lastStamp_; }

    // Plays the state of the default clip; false without one.
    bool Play();
    // Stops every other state and plays this one; false (nothing changes) when there is no such state.
    bool Play(std::string_view name);
    // Without blending: the same as Play.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops and rewinds every state.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Any state playing.
    bool IsPlaying() const;
    // That state playing; false after a clip that does not loop has ended.
    bool IsPlaying(std::string_view name) const;
    // Poses the object at every playing state's current time, without advancing.
    void Sample();

    void OnEnable() override;
    void Advance(float dt) override;

    // States in order: `for (AnimationState& s : *anim)`.
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = AnimationState;
        using difference_type = std::ptrdiff_t;
        using pointer = AnimationState*;
        using reference = AnimationState&;
        explicit Iterator(std::vector<std::unique_ptr<AnimationState>>::const_iterator it) : it_(it) {}
        AnimationState& operator*() const { return **it_; }
        AnimationState* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++it_;
            return old;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

      private:
        std::vector<std::unique_ptr<AnimationState>>::const_iterator it_;
    };
    Iterator begin() const { return Iterator(states_.begin()); }
    Iterator end() const { return Iterator(states_.end()); }

  private:
    friend class AnimationState;
    void Pose(AnimationState& state, float clipTime);
    static void Halt(AnimationState& state) {
        state.SetEnabled(false);
        state.time = 0.0f;
    }
    // Keeping playing_ in state order as flags change, and rebuilding it when the state list does.
    void Enlist(AnimationState* state);
    void Delist(AnimationState* state);
    void Relist();

    static inline uint64_t lastStamp_ = 0;
    static uint64_t NextStamp() { return ++lastStamp_; }

    ClipPtr clip_;
    std::vector<std::unique_ptr<AnimationState>> states_;
    // The enabled states in state order: a frame visits these alone (a player holds many clips and
    // plays one), and still_ follows whether there is any.
    std::vector<AnimationState*> playing_;
    uint64_t statesStamp_ = NextStamp();
};

}  // namespace engine
