/*
 * Keeps a list of audio sources and moves their playback positions on once per UiStep phase, using
 * unscaled time. Awake puts a source on the list, and the first one also registers the frame
 * handler and the reset hook. Playing and paused are separate flags that are never both set; a
 * stopped source has neither. One-shots run on their own clocks beside the source's clip.
 */
#include "engine/platform/Audio.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct AudioState {
    bool installed = false;
    std::vector<Ref<AudioSource>> sources;
};

AudioState& State() {
    static AudioState s;
    return s;
}

}  // namespace

void AudioSource::Install() {
    AudioState& s = State();
    if (s.installed) return;
    s.installed = true;
    Frame::AddPhaseHandler(FramePhase::UiStep, [] { AdvanceAll(Time::unscaledDeltaTime()); });
    // A reset empties the list but leaves `installed` set, so later sources don't register the
    // handlers twice.
    Engine::AddResetHook([] { State().sources.clear(); });
}

void AudioSource::AdvanceAll(float seconds) {
    auto& list = State().sources;
    std::erase_if(list, [](const Ref<AudioSource>& r) { return !r; });
    // A copy: a source that ends may make or destroy sources through its owner.
    const std::vector<Ref<AudioSource>> copy = list;
    // Sources added during this walk are first advanced on the next call.
    for (const Ref<AudioSource>& r : copy)
        if (AudioSource* a = r.Get()) a->Advance(seconds);
}

void AudioSource::Awake() {
    Install();
    State().sources.push_back(Ref<AudioSource>(this));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop leaves one-shots running, so they are cleared separately.
    Stop();
    oneShots_.clear();
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (!clip) {
        Stop();
        clip_.reset();
        return;
    }
    clip_ = *clip;
    if (time_ > clip_->length) time_ = 0.0f;
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // A paused source keeps its position; one already playing starts over.
    if (!paused_) time_ = 0.0f;
    paused_ = false;
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    oneShots_.push_back(OneShot{*clip, volumeScale, 0.0f});
}

void AudioSource::SetTime(float seconds) {
    float length = clip_ ? clip_->length : 0.0f;
    // Without a clip the length counts as 0, so the position is 0.
    time_ = seconds < 0.0f ? 0.0f : (seconds > length ? length : seconds);
}

void AudioSource::Advance(float seconds) {
    float step = seconds * std::fabs(pitch);
    // Done before the playing check, so one-shots continue while the source's own clip is paused
    // or stopped.
    for (OneShot& o : oneShots_) o.time += step;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.time >= o.clip.length; });
    if (!playing_ || !clip_) return;
    float length = clip_->length;
    time_ += step;
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // Keeps the overshoot: with length 2, a position of 2.5 becomes 0.5. A zero length never
        // gets here, as fmod would give NaN.
        time_ = std::fmod(time_, length);
    } else {
        // A clip that has played out rewinds, as a stopped channel does.
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace engine
