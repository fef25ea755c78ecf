/*
 * Poses transforms at a given clip time by interpolating each curve's keys and writing the result
 * to the transform its path names. Sampling keeps no state between calls, so times may come in any
 * order.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector3 AnimationCurve3::Evaluate(float time) const {
    if (keys.empty()) return Vector3::zero();
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after `time` closes the segment, which relies on ascending keys:
        // with keys at 0, 2 and 3, time 2.5 stops at i = 2 and gives t = 0.5.
        if (time <= keys[i].time) {
            const Keyframe3& a = keys[i - 1];
            const Keyframe3& b = keys[i];
            const float span = b.time - a.time;
            const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return Vector3::LerpUnclamped(a.value, b.value, t);
        }
    }
    // Reached when `time` is NaN, since every comparison above is then false.
    return keys.back().value;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe3> keys) {
    // Keys are stored in the order given, without sorting. Curves apply in the order added, so of
    // two on the same transform and property the later one wins.
    curves.push_back(AnimationCurve3{std::move(path), property, std::move(keys)});
    return *this;
}

void AnimationClip::SampleOn(Transform& root, float time) const {
    for (const AnimationCurve3& curve : curves) {
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        if (!target) continue;  // a template without that child simply is not posed there
        const Vector3 v = curve.Evaluate(time);
        switch (curve.property) {
            case AnimatedProperty::LocalPosition:
                target->SetLocalPosition(v);
                break;
            case AnimatedProperty::LocalEulerAngles:
                target->SetLocalRotation(Quaternion::Euler(v));
                break;
            case AnimatedProperty::LocalScale:
                target->SetLocalScale(v);
                break;
        }
    }
}

}  // namespace engine
