#pragma once
// Audio channels. A source keeps what a player would need (clip, volume, pitch, loop, playing state
// and position) and advances it in real time, so sounds run on while the time scale is 0. Headless
// runs only keep the state; the desktop view may make it sound. A clip's length comes from its
// registration with Resources.
#include <optional>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    const AudioClip* clip() const { return clip_ ? &*clip_ : nullptr; }
    // Keeps a copy of the record; null clears it (and stops).
    void SetClip(const AudioClip* clip);

    // From the start (or from the set position when paused). Nothing without a clip, and nothing (but a
    // warning) while the source is disabled or its object inactive.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // An overlapping play of another clip that ends by itself; the source's own clip is untouched.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves every playing source on by `seconds` of real time (the frame does this itself).
    static void AdvanceAll(float seconds);
    static void Install();

  private:
    struct OneShot {
        AudioClip clip;
        float volume = 1.0f;
        float time = 0.0f;
    };
    void Advance(float seconds);

    std::optional<AudioClip> clip_;
    std::vector<OneShot> oneShots_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
