#pragma once
// The scene's effect player: a small set of audio channels, reused by name, and one of five overlap
// rules applied each time a clip starts. At most eleven channels exist; the oldest gives way.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"
#include "engine/core/Engine.h"

// The overlap rule of an effect.
#define Sound_Type_LIST(X) \
    X(Not_Overlap, 0)      \
    X(Can_Overlap_Two, 1) X(Can_Overlap_All, 2) X(Overlap_Delay, 3) X(Can_Overlap_VolumeDown, 4)
STARHOLD_ENUM(Sound_Type, Sound_Type_LIST)

struct SoundSource;

// One channel of the effect player.
struct SoundResource {
    engine::Ref<engine::AudioSource> _SoundSource;
    Sound_Type _SoundType = Sound_Type::Not_Overlap;
    std::string _SoundName;
    bool _IsLoopType = false;
    float _LoopStartTime = 0.0f;
    float _LoopTime = 0.0f;
};

class SoundPlay : public engine::Component {
  public:
    // Channels beyond this many make the oldest give way.
    static constexpr size_t kMaxChannels = 11;

    std::vector<SoundResource> PlayResources;
    float SoundVolume = 1.0f;
    std::map<std::string, int> SoundOrderDic;

    // The scene's player, made when there is none.
    static SoundPlay* instance();
    static SoundPlay* Existing() { return s_Instance.Get(); }

    void InitSound();
    // Plays the catalogue clip under the overlap rule; nothing for a name the catalogue lacks.
    void Play(bool isResouce, const std::string& soundName, Sound_Type type, float loopTime = 0.0f,
              float overlapDelayTime = 0.0f, float pitch = 1.0f);
    // The same after `_waitTime` seconds of game time (at least one frame).
    void TimerPlay(bool isResouce, const std::string& soundName, Sound_Type type, float _waitTime);
    // Stops every playing channel last started with that name; the channels stay.
    void Stop(const std::string& soundName);
    void SetVolume(float _VolumeNumber);
    // The next name of an ordered sound: the full name with a counter 0 .. count - 1 that rotates per
    // name stem (the name without its digits).
    std::string GetCurSoundOrderName(const SoundSource& source, int count);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    engine::Routine DelayedPlay(bool isResouce, std::string soundName, Sound_Type type, float waitTime);
    void ApplyLoop(SoundResource& resource, float loopTime);

    static inline engine::Ref<SoundPlay> s_Instance;
};
