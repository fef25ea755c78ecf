/*
 * Turns sound descriptions into calls on the shared SoundPlay. A SoundSource plays at once or
 * after its delay, and SoundPlayer and SoundPlayerOnClick pass their lists on to it. In ordered
 * mode SoundPlayer bypasses this and plays a rotating name built from the first entry alone.
 */
#include "framework/sound/SoundPlayer.h"

namespace {

// Uses Existing after the wait, so a player that has gone is not created again just for a late
// sound.
engine::Routine PlayAfter(std::string soundName, Sound_Type type, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (SoundPlay* player = SoundPlay::Existing()) player->Play(true, soundName, type, 0.0f, 0.0f, 1.0f);
}

}  // namespace

void SoundSource::PlaySound() {
    if (SoundName.empty()) return;
    // Written back to the member, so later plays see the corrected value too.
    if (OverlapDelay <= 0.0f) OverlapDelay = 0.5f;
    SoundPlay* player = SoundPlay::instance();
    if (SoundDelay <= 0.0f) {
        player->Play(true, SoundName, SoundType, LoopTime, OverlapDelay, 1.0f);
        return;
    }
    // Hosted by the effect player, so the wait ends with the scene rather than with the object.
    player->StartCoroutine(PlayAfter(SoundName, SoundType, SoundDelay));
}

void SoundSource::Stop() const {
    if (SoundPlay* player = SoundPlay::Existing()) player->Stop(SoundName);
}

void SoundPlayer::PlaySound() {
    if (!IsOrderPlay) {
        for (SoundSource& s : Sounds) s.PlaySound();
        return;
    }
    if (Sounds.empty()) return;
    SoundPlay* player = SoundPlay::instance();
    const SoundSource& first = Sounds.front();
    player->Play(true, player->GetCurSoundOrderName(first, OrderCount), first.SoundType, 0.0f,
                 first.OverlapDelay, 1.0f);
}

void SoundPlayer::Start() {
    // A start during pre-pooling stays silent and uses up the flag.
    if (!IsPrePooling && IsSoundPlay) PlaySound();
    IsPrePooling = false;
}

void SoundPlayer::OnEnable() {
    if (!IsFirst && IsSoundPlay) PlaySound();
}

void SoundPlayer::OnDisable() {
    if (!IsDisableStop) return;
    for (const SoundSource& s : Sounds) s.Stop();
}

void SoundPlayerOnClick::PlaySound() {
    for (SoundSource& s : Sounds) s.PlaySound();
}
