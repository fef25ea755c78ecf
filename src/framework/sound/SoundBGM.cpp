/*
 * Plays one looping background track at a time on a child audio source that InitManager creates.
 * NowSoundName and SoundVolume are the state the methods share: Play records the name, and
 * SetVolume and Resume read it back to work out the loudness or start the same track again.
 * InitManager has to run before Play can sound anything, because Play returns at once without a
 * source.
 */
#include "framework/sound/SoundBGM.h"

#include "framework/gamemanager/GameManager.h"
#include "services/NuvAdvertisement.h"

void SoundBGM::InitManager() {
    engine::GameObject* channel = engine::GameObject::Create("SoundSource", transform());
    SoundTransform = engine::Ref<engine::Transform>(channel->transform());
    engine::AudioSource* source = channel->AddComponent<engine::AudioSource>();
    source->volume = 1.0f;
    source->loop = true;
    SoundSource = engine::Ref<engine::AudioSource>(source);
    SoundVolume = GameManager::Instance()->GetSettingFloatValue(SettingOption::Sound_BGM, 1.0f);
}

float SoundBGM::VolumeFactor(const std::string& soundName) {
    return soundName == "BGM_Ingame_00" || soundName == "BGM_Ingame_Dungeon_00" ? 0.5f : 1.0f;
}

void SoundBGM::Play(const std::string& _SoundName) {
    engine::AudioSource* source = SoundSource.Get();
    if (!source) return;
    // A track that is named but stopped passes this test, which is how Resume can restart it.
    if (_SoundName == NowSoundName && source->isPlaying()) return;
    source->volume = SoundVolume * VolumeFactor(_SoundName);
    std::shared_ptr<engine::AudioClip> clip = GameManager::Instance()->GetGlobalSoundClip(_SoundName);
    source->SetClip(clip.get());
    source->loop = true;
    PlayPosition = engine::Vector3::zero();
    if (engine::Transform* t = SoundTransform.Get()) t->SetLocalPosition(PlayPosition);
    source->Stop();
    source->Play();
    NowSoundName = _SoundName;
}

void SoundBGM::SetVolume(float _VolumeNumber) {
    // Stored even without a source, so a later Play picks it up. A setting of 0.8 gives 0.4 on the
    // channel for BGM_Ingame_00.
    SoundVolume = _VolumeNumber;
    engine::AudioSource* source = SoundSource.Get();
    if (!source) return;
    // The battle's half volume must survive a change of the setting.
    source->volume = _VolumeNumber * VolumeFactor(NowSoundName);
    if (!source->isPlaying()) source->Play();
}

void SoundBGM::Resume() {
    Play(NowSoundName);
}

void SoundBGM::OnApplicationPause(bool paused) {
    if (paused) return;
    // An ad owns the sound while it shows; its close resumes the music.
    NuvAdvertisement* ads = NuvAdvertisement::Existing();
    if (ads && ads->IsShowingAD()) return;
    Resume();
}
