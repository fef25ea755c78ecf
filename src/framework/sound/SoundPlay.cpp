/*
 * Plays short effects on a pool of audio sources attached to one component. Play looks up the
 * clip, applies the overlap rule to the channels already sounding with the same name and rule,
 * then reuses an idle channel of that name or adds a new one. PlayResources is the shared state:
 * Stop and SetVolume walk it, and its order is the order of creation. TimerPlay reaches Play
 * through a coroutine after a wait.
 */
#include "framework/sound/SoundPlay.h"

#include <algorithm>
#include <cctype>

#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/sound/SoundPlayer.h"

SoundPlay* SoundPlay::instance() {
    if (SoundPlay* current = s_Instance.Get()) return current;
    if (SoundPlay* found = engine::FindFirstObjectByType<SoundPlay>()) {
        s_Instance = engine::Ref<SoundPlay>(found);
        return found;
    }
    // The new component registers itself in Awake, so s_Instance is not set here.
    engine::GameObject* go = engine::GameObject::Create("SoundPlay");
    return go->AddComponent<SoundPlay>();
}

void SoundPlay::Awake() {
    // A second player leaves the one already registered in place.
    if (!s_Instance) s_Instance = engine::Ref<SoundPlay>(this);
    InitSound();
}

void SoundPlay::InitSound() {
    PlayResources.clear();
    SoundVolume = GameManager::Instance()->GetSettingFloatValue(SettingOption::Sound_Effect, 1.0f);
}

// The channel's source must be alive, since it is used without a test. Play ensures this by
// dropping dead channels first or by passing a source it has just added.
void SoundPlay::ApplyLoop(SoundResource& resource, float loopTime) {
    engine::AudioSource* source = resource._SoundSource.Get();
    if (loopTime > 0.0f) {
        source->loop = true;
        resource._IsLoopType = true;
        resource._LoopTime = loopTime;
        resource._LoopStartTime = engine::Time::time();
    } else {
        source->loop = false;
    }
}

void SoundPlay::Play(bool isResouce, const std::string& soundName, Sound_Type type, float loopTime,
                     float overlapDelayTime, float pitch) {
    if (!isResouce) return;
    std::shared_ptr<engine::AudioClip> clip = GameManager::Instance()->GetGlobalSoundClip(soundName);
    if (!clip) return;

    // Channels whose source has been destroyed go first, because the code below dereferences each
    // remaining source without checking it.
    std::erase_if(PlayResources, [](const SoundResource& r) { return !r._SoundSource; });
    // These pointers point into PlayResources, so the vector must not grow or shrink until the
    // overlap rule is done with them.
    std::vector<SoundResource*> same;
    for (SoundResource& r : PlayResources)
        if (r._SoundName == soundName && r._SoundType == type && r._SoundSource->isPlaying())
            same.push_back(&r);

    float factor = 1.0f;
    switch (type) {
        case Sound_Type::Can_Overlap_Two: {
            // Longest-playing first, so the most recently started sound ends up last and is the
            // one spared below.
            std::stable_sort(same.begin(), same.end(), [](const SoundResource* a, const SoundResource* b) {
                return a->_SoundSource->time() > b->_SoundSource->time();
            });
            // Leaves one playing, and the new sound makes two. With positions 2.0, 1.2 and 0.3
            // seconds, the first two stop and the one at 0.3 goes on.
            for (size_t i = 0; i + 1 < same.size(); ++i) same[i]->_SoundSource->Stop();
            break;
        }
        case Sound_Type::Can_Overlap_All:
            break;
        case Sound_Type::Overlap_Delay:
            // One recent copy is enough to drop the new play. With a delay of 0.5, a copy at 0.3
            // seconds blocks it and a copy at 0.7 does not.
            for (const SoundResource* r : same)
                if (r->_SoundSource->time() < overlapDelayTime) return;
            break;
        case Sound_Type::Can_Overlap_VolumeDown: {
            const size_t n = same.size();
            if (n >= 1) {
                // n counts the copies already playing, without the new one. One copy keeps the
                // factor at 1; with two, both drop to half of SoundVolume and the new sound starts
                // at half as well.
                factor = 1.0f / static_cast<float>(n);
                for (SoundResource* r : same) r->_SoundSource->volume = factor * SoundVolume;
            }
            engine::Debug::Log(soundName + " Can_Overlap_VolumeDown Count : " + std::to_string(n));
            break;
        }
        default:
            // Not_Overlap lands here: the copies are cut off, and the search below can then reuse
            // one of their channels for the restart.
            for (SoundResource* r : same) r->_SoundSource->Stop();
            break;
    }

    for (SoundResource& r : PlayResources) {
        engine::AudioSource* source = r._SoundSource.Get();
        // Only an idle channel of the same name is reused, whatever rule it last played under.
        if (r._SoundName != soundName || source->isPlaying()) continue;
        r._SoundName = soundName;
        // The rule of this play, so that later plays of the same rule see the channel.
        r._SoundType = type;
        source->SetClip(clip.get());
        ApplyLoop(r, loopTime);
        source->volume = factor * SoundVolume;
        source->pitch = pitch;
        source->Stop();
        source->Play();
        return;
    }

    // New channels go to the back, so the front is the oldest created. Reuse does not move a
    // channel, and the front one is stopped even if it is still sounding.
    while (PlayResources.size() >= kMaxChannels) {
        if (engine::AudioSource* oldest = PlayResources.front()._SoundSource.Get()) {
            oldest->Stop();
            engine::DestroyImmediate(oldest);
        }
        PlayResources.erase(PlayResources.begin());
    }
    SoundResource added;
    added._SoundType = type;
    added._SoundName = soundName;
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    added._SoundSource = engine::Ref<engine::AudioSource>(source);
    source->SetClip(clip.get());
    ApplyLoop(added, loopTime);
    source->pitch = pitch;
    source->volume = factor * SoundVolume;
    source->Play();
    PlayResources.push_back(std::move(added));
}

void SoundPlay::TimerPlay(bool isResouce, const std::string& soundName, Sound_Type type, float _waitTime) {
    StartCoroutine(DelayedPlay(isResouce, soundName, type, _waitTime));
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Routine SoundPlay::DelayedPlay(bool isResouce, std::string soundName, Sound_Type type,
                                       float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    Play(isResouce, soundName, type, 0.0f, 0.0f, 1.0f);
}

void SoundPlay::Stop(const std::string& soundName) {
    for (SoundResource& r : PlayResources) {
        engine::AudioSource* source = r._SoundSource.Get();
        if (source && r._SoundName == soundName && source->isPlaying()) source->Stop();
    }
}

void SoundPlay::SetVolume(float _VolumeNumber) {
    for (SoundResource& r : PlayResources)
        if (engine::AudioSource* source = r._SoundSource.Get()) source->volume = _VolumeNumber;
    SoundVolume = _VolumeNumber;
}

std::string SoundPlay::GetCurSoundOrderName(const SoundSource& source, int count) {
    std::string stem;
    for (char c : source.SoundName)
        if (!std::isdigit(static_cast<unsigned char>(c))) stem.push_back(c);
    // Names that differ only in digits share one counter. With count 3, "Hit" gives Hit0, Hit1,
    // Hit2 and then Hit0 again.
    auto it = SoundOrderDic.find(stem);
    if (it == SoundOrderDic.end()) {
        it = SoundOrderDic.emplace(stem, 0).first;
    } else {
        it->second += 1;
        if (it->second >= count) it->second = 0;
    }
    return engine::Format("{0}{1}", source.SoundName, it->second);
}

void SoundPlay::OnDestroy() {
    // Destroying a player that is not the registered one must not unregister the live one.
    if (s_Instance.Get() == this || !s_Instance) s_Instance = nullptr;
}

void SoundPlay::OnApplicationQuit() {
    PlayResources.clear();
    s_Instance = nullptr;
}
