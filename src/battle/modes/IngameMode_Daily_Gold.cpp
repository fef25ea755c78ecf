/*
 * Runs a dungeon battle with a single time limit. The battle enters the Start state as soon as the
 * load-scene callback runs, and from then on the per-frame update advances the shared timer and
 * supplies the character with targets. When the limit expires, the timer callback asks for the
 * battle to end as not won.
 */
#include "battle/modes/IngameMode_Daily_Gold.h"

#include "battle/IngameData.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {

// Gives the first matching row, or null if the table manager or the row is absent; Init then logs
// an error and adds no limit.
const cDungeon_Attribute* DungeonRow(eDungeonGroupType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Dungeon_DataTable.Dungeon_Attribute)
        if (row.DungeonGroupType == type) return &row;
    return nullptr;
}

}  // namespace

void IngameMode_Daily_Gold::Init() {
    InitIngame(eDungeonGroupType::DGT_Gold);
    engine::Ref<IngameMode_Daily_Gold> self = this;
    GameManager::Instance()->DestroyLoadScene([self] {
        IngameMode_Daily_Gold* mode = self.Get();
        if (!mode) return;
        if (EnemySpawnController* spawner = mode->spawnController.Get()) spawner->StartSpawn();
        if (CharacterBase* character = mode->mainCharacter.Get())
            character->SetAnimation(AnimationType::Idle, true);
        // Set even when the spawner or character is absent, but not when the mode itself is gone.
        IngameData::Instance()->ingameState = InGameState::Start;
    });
    AddForcedPickSkill();
    IngameData* battle = IngameData::Instance();
    if (const cDungeon_Attribute* row = DungeonRow(eDungeonGroupType::DGT_Gold)) {
        // The callback captures nothing and goes through the IngameData singleton, so it needs no
        // Ref to the mode.
        battle->timer.AddTimer(
            kDungeonEndIdx, static_cast<float>(row->ClearTimeSec),
            [](const CountDownTimer::TimerInfo&) { IngameData::Instance()->OnIngameEnd(false); });
    } else {
        engine::Debug::LogError("IngameMode_Daily_Gold: no Dungeon_Attribute row of DGT_Gold; no time limit");
    }
    if (PopupIngame* hud = popupIngame.Get()) hud->OnUpdateGameContentsTimer();
}

void IngameMode_Daily_Gold::UpdateIngame() {
    UpdateIngamePlayTime();
    IngameData* battle = IngameData::Instance();
    // Play time has already been updated by now, so that call also runs after the end.
    if (battle->ingameState == InGameState::End) return;
    if (engine::Time::timeScale() <= 0.0f) return;
    const float dt = engine::Time::deltaTime();
    if (battle->ingameState == InGameState::Start) battle->timer.UpdateTic(dt);
    UpdateDungeonObjects(dt);

    CharacterBase* character = mainCharacter.Get();
    if (!character) return;
    const int32_t n = character->NeedFindTagetCount();
    if (n > 0) {
        // A character that wants targets before the start is left as it is: it gets neither
        // targets nor the idle below.
        if (battle->ingameState != InGameState::Start) return;
        EnemySpawnController* spawner = spawnController.Get();
        character->SetTarget(spawner ? spawner->GetRangeInNaerTargets(n) : CharacterBase::Targets{});
    } else if (!character->IsPlayAnimation(AnimationType::Attack) &&
               battle->ingameState != InGameState::End) {
        // Reached only when no targets are needed and no attack animation is playing. The End test
        // matters despite the early return above, since UpdateTic may have just ended the battle.
        character->SetBattleIdle(false);
    }
}
