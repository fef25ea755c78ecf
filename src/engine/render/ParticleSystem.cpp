/*
 * Models an emitter by its clock alone: no single particles are stored, and the live count is
 * worked out from the elapsed time when asked. Update passes scaled or unscaled frame time to
 * Advance, which moves the clock and ends a non-looping run. Play, Stop, Pause, Clear and Simulate
 * change the same clock and flags, going through ForEach to reach child systems.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
    // Without a game object there is no hierarchy to search, so the system is handled directly.
    if (!gameObject()) f(*this);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!playing_ || paused_) return;
    Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0.0f) return;
    elapsed_ += dt;
    float cycle = elapsed_ - startDelay;
    if (cycle < 0.0f) {
        time_ = 0.0f;
        return;
    }
    if (loop) {
        time_ = duration > 0.0f ? std::fmod(cycle, duration) : 0.0f;
        return;
    }
    time_ = std::min(cycle, duration);
    // A finished run stays playing until its last particles expire: with duration 1 and lifetime
    // 1, emission ends at 1 and playing_ drops at 2.
    if (cycle >= duration && emitEndAt_ < 0.0f) emitEndAt_ = startDelay + duration;
    if (emitEndAt_ >= 0.0f && elapsed_ >= emitEndAt_ + startLifetime) playing_ = false;
}

int ParticleSystem::particleCount() const {
    // Particles alive now were born within the last startLifetime seconds, after the delay and any
    // clear. At elapsed 3, lifetime 1 and rate 10, the window from 2 to 3 holds 10.
    float begin = std::max({startDelay, elapsed_ - startLifetime, clearedAt_});
    float end = emitEndAt_ >= 0.0f ? std::min(elapsed_, emitEndAt_) : elapsed_;
    if (end <= begin) return 0;
    return std::min(maxParticles, static_cast<int>(std::floor((end - begin) * emissionRate)));
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was; a restart from 0 needs Stop first.
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
            return;
        }
        if (p.playing_) return;
        p.elapsed_ = 0.0f;
        p.time_ = 0.0f;
        p.emitEndAt_ = -1.0f;
        p.clearedAt_ = -1.0f;
        p.playing_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        // Both marks at the present leave an empty birth window, so the count is 0 at once.
        p.emitEndAt_ = p.elapsed_;
        p.clearedAt_ = p.elapsed_;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) {
            p.playing_ = false;
            p.paused_ = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.clearedAt_ = p.elapsed_; });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.elapsed_ = 0.0f;
            p.time_ = 0.0f;
            p.emitEndAt_ = -1.0f;
            p.clearedAt_ = -1.0f;
        }
        p.playing_ = true;
        p.Advance(t);
        p.playing_ = false;
        p.paused_ = true;
    });
}

}  // namespace engine
