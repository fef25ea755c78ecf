#pragma once
// A clip asset: a name, a length in seconds, how it wraps, and optional key-framed curves that pose
// transforms under the animated object (anchors that turn, boxes that open). Templates build clips and
// register them with Resources; clip players share them read-only.
#include <memory>
#include <string>
#include <vector>

#include "engine/values/Enum.h"
#include "engine/values/Math.h"

namespace engine {

#define WrapMode_LIST(X) X(Default, 0) X(Once, 1) X(Loop, 2) X(PingPong, 4) X(ClampForever, 8)
STARHOLD_ENUM(WrapMode, WrapMode_LIST)

#define AnimatedProperty_LIST(X) X(LocalPosition, 0) X(LocalEulerAngles, 1) X(LocalScale, 2)
STARHOLD_ENUM(AnimatedProperty, AnimatedProperty_LIST)

class Transform;

struct Keyframe3 {
    float time = 0.0f;
    Vector3 value;
};

// One property of one transform over time, linear between keys and held before the first and after
// the last. `path` names the transform below the animated object ("Anchors/Anchor_0"); empty is itself.
struct AnimationCurve3 {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe3> keys;  // ascending time

    Vector3 Evaluate(float time) const;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, WrapMode wrapMode_ = WrapMode::Default)
        : name(std::move(name_)), length(length_), wrapMode(wrapMode_) {}

    static std::shared_ptr<AnimationClip> Make(std::string name, float length,
                                               WrapMode wrap = WrapMode::Default) {
        return std::make_shared<AnimationClip>(std::move(name), length, wrap);
    }

    std::string name;
    float length = 0.0f;
    // Default plays once, as a clip without its own setting does.
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationCurve3> curves;

    AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe3> keys);

    // Poses the transforms under `root` at `time` (seconds into the clip, already wrapped).
    void SampleOn(Transform& root, float time) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Where a state's time puts the pose and whether it has run out, for one wrap mode.
struct ClipTime {
    float poseTime = 0.0f;
    bool finished = false;  // a clip that plays once has passed its end (or its start, played backwards)
};
// Inline: each playing state asks it once a frame.
inline ClipTime WrapClipTime(float time, float length, float speed, WrapMode mode) {
    ClipTime out;
    if (length <= 0.0f) {
        // An empty clip has nothing to show; played once it ends at once.
        out.finished = (mode == WrapMode::Default || mode == WrapMode::Once) && speed != 0.0f;
        return out;
    }
    switch (mode) {
        case WrapMode::Loop:
            out.poseTime = Mathf::Repeat(time, length);
            break;
        case WrapMode::PingPong:
            out.poseTime = Mathf::PingPong(time, length);
            break;
        case WrapMode::ClampForever:
            out.poseTime = Mathf::Clamp(time, 0.0f, length);
            break;
        case WrapMode::Default:
        case WrapMode::Once:
            out.poseTime = Mathf::Clamp(time, 0.0f, length);
            out.finished = speed >= 0.0f ? time >= length : time <= 0.0f;
            if (speed == 0.0f) out.finished = false;
            break;
    }
    return out;
}

}  // namespace engine
