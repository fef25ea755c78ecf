#pragma once
// The long-lived music player: one looping channel. The battle's tracks play at half the music volume.
#include <string>

#include "engine/platform/Audio.h"
#include "framework/gamemanager/SingletonManager.h"

class SoundBGM : public SingletonManager<SoundBGM> {
  public:
    engine::Ref<engine::AudioSource> SoundSource;
    engine::Ref<engine::Transform> SoundTransform;
    std::string NowSoundName;
    engine::Vector3 PlayPosition;
    float SoundVolume = 1.0f;

    void InitManager() override;
    // Starts the track from the beginning, unless it is the one already playing.
    void Play(const std::string& _SoundName);
    // The music volume (the battle's tracks at half of it); a stopped channel starts again.
    void SetVolume(float _VolumeNumber);
    void Resume();
    // 0.5 for the battle's tracks, else 1.
    static float VolumeFactor(const std::string& soundName);

    void OnApplicationPause(bool paused) override;
};
