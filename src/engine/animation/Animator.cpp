/*
 * Plays named clip states on layers, each with one current state and a position counted in clip
 * lengths. Play picks a state and position, Advance moves the position on and OnEnable rewinds to
 * the first state. All three then hand the layer to Pose, which turns the position into a clip
 * time and samples the clip onto the transform.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void Animator::AddState(std::string name, ClipPtr clip, int layer, float stateSpeed) {
    if (layer < 0) layer = 0;
    if (static_cast<size_t>(layer) >= layers_.size()) layers_.resize(static_cast<size_t>(layer) + 1);
    // Read before the clip is moved into the state below. A null clip is accepted and gives a
    // state that does not loop.
    const WrapMode wrap = clip ? clip->wrapMode : WrapMode::Default;
    const bool loop = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
    Layer& l = layers_[static_cast<size_t>(layer)];
    l.states.push_back(State{std::move(name), std::move(clip), stateSpeed, loop});
    // The first state added becomes current. The index is -1 only while the layer is empty, which
    // the other methods test before indexing.
    if (l.current < 0) l.current = 0;
}

int Animator::IndexOf(const Layer& layer, std::string_view name) {
    // Among duplicate names the first added wins.
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, std::string_view name) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size() &&
           IndexOf(layers_[static_cast<size_t>(layer)], name) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Layer* target = nullptr;
    int index = -1;
    if (layer < 0) {
        for (Layer& l : layers_) {
            index = IndexOf(l, stateName);
            if (index >= 0) {
                target = &l;
                break;
            }
        }
    } else if (static_cast<size_t>(layer) < layers_.size()) {
        target = &layers_[static_cast<size_t>(layer)];
        index = IndexOf(*target, stateName);
    }
    if (!target || index < 0) {
        Debug::LogWarning("Animator.Play: no state \"" + std::string(stateName) + "\" on layer " +
                          std::to_string(layer));
        return;
    }
    // Minus infinity is the default argument and means that no time was given; a finite value,
    // even a negative one, is taken as a position.
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (keep) {
        if (target->current != index) target->normalizedTime = 0.0f;
    } else {
        target->normalizedTime = normalizedTime;
    }
    target->current = index;
    Pose(*target);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return info;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.current < 0) return info;
    const State& s = l.states[static_cast<size_t>(l.current)];
    info.name = s.name;
    info.normalizedTime = l.normalizedTime;
    info.length = s.clip ? s.clip->length : 0.0f;
    info.speed = s.speed * speed;
    info.loop = s.loop;
    return info;
}

void Animator::OnEnable() {
    for (Layer& l : layers_) {
        if (l.states.empty()) continue;
        l.current = 0;
        l.normalizedTime = 0.0f;
        Pose(l);
    }
}

void Animator::Advance(float dt) {
    for (Layer& l : layers_) {
        if (l.current < 0) continue;
        const State& s = l.states[static_cast<size_t>(l.current)];
        const float length = s.clip ? s.clip->length : 0.0f;
        // A 2 s clip at state speed 1 and player speed 2 gains 0.5 for a dt of 0.5 s. A clip
        // without length would divide by zero, so its position stands still.
        if (length > 0.0f) l.normalizedTime += dt * s.speed * speed / length;
        Pose(l);
    }
}

void Animator::Pose(const Layer& layer) {
    if (layer.current < 0 || !transform()) return;
    const State& s = layer.states[static_cast<size_t>(layer.current)];
    if (!s.clip || s.clip->curves.empty()) return;
    const float length = s.clip->length;
    float t = layer.normalizedTime;
    // Position 1.25 samples at 0.75 for ping-pong, 0.25 for a loop and 1 otherwise. Ping-pong is
    // tested first because such a state has its loop flag set too.
    if (s.clip->wrapMode == WrapMode::PingPong)
        t = Mathf::PingPong(t, 1.0f);
    else if (s.loop)
        t = t - std::floor(t);
    else
        t = Mathf::Clamp01(t);
    s.clip->SampleOn(*transform(), t * length);
}

}  // namespace engine
