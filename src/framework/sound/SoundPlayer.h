#pragma once
// Sound descriptions set on templates and widgets, and the components that play them: SoundPlayer
// when its object is shown (once per trip out of a pool), SoundPlayerOnClick when its widget is clicked.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/sound/SoundPlay.h"
#include "ui/EventSystem.h"

struct SoundSource {
    std::string SoundName;
    Sound_Type SoundType = Sound_Type::Not_Overlap;
    // Seconds of game time before playing.
    float SoundDelay = 0.0f;
    // 0 or less becomes 0.5 on the first play.
    float OverlapDelay = 0.0f;
    // Above 0 makes the sound loop.
    float LoopTime = 0.0f;

    void PlaySound();
    void Stop() const;
};

class SoundPlayer : public engine::Component {
  public:
    bool IsOrderPlay = false;
    int OrderCount = 0;
    std::vector<SoundSource> Sounds;
    bool IsFirst = true;
    bool IsSoundPlay = true;
    bool IsPrePooling = false;
    bool IsDisableStop = false;

    void PlaySound();
    void SetPrePooling(bool on) { IsPrePooling = on; }
    void SetSoundPlay(bool on) { IsSoundPlay = on; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

class SoundPlayerOnClick : public engine::Component, public engine::ui::TouchReceiver {
  public:
    std::vector<SoundSource> Sounds;

    void PlaySound();
    void OnTouchClick() override { PlaySound(); }
};
