#pragma once
// Sits on a chapter's planet template: stands a few of the chapter's monsters on the planet's spawn
// points at lobby scale, strips their battle behaviour, keeps their lobby animations going and lets a
// newly shown planet continue the turning of the one it replaces.
#include <string>
#include <vector>

#include "battle/AnimationType.h"
#include "data/tables/containers/cMainStage_DataTable.h"
#include "data/tables/containers/cMonster_DataTable.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

class PlanetSpawnController : public engine::Component {
  public:
    // One place on the planet: the transform a monster stands under (it may carry the turning animator)
    // and the kind of animation the monster there plays.
    struct SpawnInfo {
        engine::Ref<engine::Transform> pos;
        AnimationType aniType = AnimationType::Battle_Idle;
    };

    // A monster on the planet and the clip it should be playing.
    struct SpawnMonster {
        engine::Ref<engine::Animation> ani;
        std::string loopAniName;

        // Plays loopAniName unless it is playing already.
        void Play();
        // A one-off clip that has ended gives way to the battle idle; a death clip is left as it ends.
        void PlayOnceAfterBattleIdle();
    };

    static constexpr const char* kBattleIdle = "Battle_Idle_01";
    static constexpr const char* kBattleIdleLobby = "Battle_Idle_01_Lobby";

    std::vector<SpawnInfo> spawnPoints;
    // The spawn points' turning animation state.
    std::string planetAniName;
    std::vector<SpawnMonster> spawnMonInfoList;

    // Fills the planet with the chapter's monsters; called by the main page right after making the planet.
    void Spawn(const DLL_Datatables::cChapter_Attribute& chapterAtt);
    // Starts every spawn point's turning animation at this normalised time of planetAniName.
    void OnSyncAnimation(float beforeNormal);
    // The clip a monster plays for a kind of spawn point.
    static std::string ConvertAtkAniName(const engine::Animation* ani, AnimationType aniType);
    // The battle idle the monster has: the lobby one when present.
    static std::string BattleIdleName(const engine::Animation* ani);

    void Update() override;
    void OnDisable() override;

  private:
    // A monster noted for the spawn point at `point`.
    struct Noted {
        size_t point = 0;
        const DLL_Datatables::cMonster* monster = nullptr;
    };
    engine::Routine PlaceRoutine(std::vector<Noted> noted);
    void Place(const Noted& noted);
};
