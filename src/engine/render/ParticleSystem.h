#pragma once
// A particle emitter as a plain record: play state, its clock and a particle count the view reads.
// It runs on scaled time (or unscaled on request) and can be simulated forward.
#include "engine/core/Component.h"
#include "engine/values/Math.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSize = 1.0f;
    float startSpeed = 1.0f;
    Color startColor = Color::white();
    float simulationSpeed = 1.0f;
    // Particles per second while emitting.
    float emissionRate = 10.0f;
    int maxParticles = 1000;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes live particles; the clock stays.
    void Clear(bool withChildren = true);
    // Moves the clock forward by t seconds (from 0 when restart), leaving it paused there.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_ || particleCount() > 0; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const;

    void Awake() override;
    void Update() override;

  private:
    void Advance(float dt);
    template <typename F>
    void ForEach(bool withChildren, F f);

    float time_ = 0.0f;
    float elapsed_ = 0.0f;     // since Play, delay included
    float emitEndAt_ = -1.0f;  // elapsed time emission stopped at, or -1 while emitting
    float clearedAt_ = -1.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
