/*
 * Runs a timed chase. Set-up queues callbacks on the shared battle timer, and the per-frame update
 * advances that timer only in the Start state, which is entered when the spawn animation ends.
 * Each callback then hands new values to the spawner, the character or the background. When the
 * limit runs out without a win, the mode sets up the run-off once, and the update keeps driving it
 * in the End state.
 */
#include "battle/modes/IngameMode_Daily_Dia.h"

#include "battle/IngameData.h"
#include "battle/modes/IngameBGAction.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {

// The robot's pace and the chase at each step: spawner position and speed, character and background.
constexpr float kStep1PosX = -7.0f;
constexpr float kStep1MoveSpd = 4.0f;
constexpr float kStep2PosX = -6.0f;
// The spawner position rises from -7 through -6 to -4 over the three steps, while its speed drops
// from 4.0 to 0.2 after the first.
constexpr float kStep3PosX = -4.0f;
constexpr float kLateMoveSpd = 0.2f;
constexpr float kStep2RunSpd = 1.5f;
constexpr float kStep2CharacterRun = -1.5f;
constexpr float kStep3Boost = 2.0f;
constexpr float kStep3CharacterFly = -1.0f;
constexpr float kStartCharacterRun = -1.0f;
constexpr float kStep2BG = 1.5f;
constexpr float kStep3BG = 2.0f;
// After a lost chase the robot runs off this much faster, the character at this speed.
constexpr float kLostBoost = 3.0f;
// Positive, whereas the run and fly values used during the chase are all negative.
constexpr float kLostCharacterRun = 3.0f;

// Returns the first row of the given type, or null when there is no table manager or no such row.
// The pointer refers to the table's own storage, so it must not outlive that table.
const cDungeon_Attribute* DungeonRow(eDungeonGroupType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Dungeon_DataTable.Dungeon_Attribute)
        if (row.DungeonGroupType == type) return &row;
    return nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

}  // namespace

void IngameMode_Daily_Dia::Init() {
    InitIngame(eDungeonGroupType::DGT_Dia);
    // The callbacks capture a Ref instead of a raw this and resolve it when they run, so one that
    // fires after the mode is gone does nothing.
    engine::Ref<IngameMode_Daily_Dia> self = this;
    GameManager::Instance()->DestroyLoadScene([self] {
        IngameMode_Daily_Dia* mode = self.Get();
        if (!mode) return;
        // Only spawning and the idle pose start here. The battle state is left alone, so the timer
        // stays still until OnDiaDungeonSpawnAnimationEnd sets Start.
        if (EnemySpawnController* spawner = mode->spawnController.Get()) spawner->StartSpawn();
        if (CharacterBase* character = mode->mainCharacter.Get())
            character->SetAnimation(AnimationType::Idle, true);
    });

    if (engine::Transform* map = mapTrans.Get()) {
        // Stays 0 when there is no spawner or no entry for the current wave; the background action
        // is still created, so later SetBGMultiple calls have a target.
        float speed = 0.0f;
        if (const EnemySpawnController* spawner = spawnController.Get())
            if (const auto* wave = spawner->ChapterInfo.wave.Find(spawner->ChapterInfo.curWave))
                speed = wave->info.MoveSPD;
        IngameBGAction* bg = map->gameObject()->AddComponent<IngameBGAction>();
        bg->Init(speed);
        bg->SetReverseMode();
        bgAction_ = bg;
    }
    AddForcedPickSkill();

    IngameData* battle = IngameData::Instance();
    const cDungeon_Attribute* row = DungeonRow(eDungeonGroupType::DGT_Dia);
    if (!row)
        engine::Debug::LogError("IngameMode_Daily_Dia: no Dungeon_Attribute row of DGT_Dia; no time limit");
    // With a limit of 60, the steps fall at 0.5, 40 and 50 seconds and the end at 60. Without a
    // row T is 0, and every timer derived from it is skipped.
    const float T = row ? static_cast<float>(row->ClearTimeSec) : 0.0f;
    engine::Ref<IngameMode_Daily_Dia> ref = this;
    if (row)
        battle->timer.AddTimer(kDungeonEndIdx, T, [ref](const CountDownTimer::TimerInfo&) {
            if (IngameMode_Daily_Dia* mode = ref.Get()) mode->OnTimeOver();
        });
    // Added even without a table row, since its time does not depend on T. Each timer takes its
    // own index, counted up from kDungeonEndIdx.
    battle->timer.AddTimer(kDungeonEndIdx + 1, kFirstStepTime, [ref](const CountDownTimer::TimerInfo&) {
        IngameMode_Daily_Dia* mode = ref.Get();
        if (!mode) return;
        if (EnemySpawnController* spawner = mode->spawnController.Get())
            spawner->SetDiaPosX(kStep1PosX, kStep1MoveSpd);
        mode->SetBGMultiple(1.0f);
    });
    if (row) {
        // The limit in the table has to be above 20 seconds for this time to be positive, and
        // above 10 for the next step.
        battle->timer.AddTimer(kDungeonEndIdx + 2, T - kSecondStepBeforeEnd,
                               [ref](const CountDownTimer::TimerInfo&) {
                                   IngameMode_Daily_Dia* mode = ref.Get();
                                   if (!mode) return;
                                   if (EnemySpawnController* spawner = mode->spawnController.Get()) {
                                       spawner->SetDiaPosX(kStep2PosX, kLateMoveSpd);
                                       spawner->SetRunSpd(kStep2RunSpd);
                                   }
                                   if (CharacterBase* character = mode->mainCharacter.Get())
                                       character->SetRunMode(kStep2CharacterRun);
                                   mode->SetBGMultiple(kStep2BG);
                               });
        battle->timer.AddTimer(kDungeonEndIdx + 3, T - kThirdStepBeforeEnd,
                               [ref](const CountDownTimer::TimerInfo&) {
                                   IngameMode_Daily_Dia* mode = ref.Get();
                                   if (!mode) return;
                                   if (EnemySpawnController* spawner = mode->spawnController.Get()) {
                                       spawner->SetDiaPosX(kStep3PosX, kLateMoveSpd);
                                       spawner->DiaBoostEnemy(kStep3Boost);
                                   }
                                   if (CharacterBase* character = mode->mainCharacter.Get())
                                       character->SetFlyMode(kStep3CharacterFly);
                                   mode->SetBGMultiple(kStep3BG);
                               });
    }
    if (PopupIngame* hud = popupIngame.Get()) hud->OnUpdateGameContentsTimer();
    SetShown(diaBrokenEff, false);
    SetShown(diaObj, true);
}

// Handles the end of the limit for both outcomes. The background stops and the flight is ended
// first, because the third step may have put the character into fly mode whether or not the battle
// was won.
void IngameMode_Daily_Dia::OnTimeOver() {
    IngameData* battle = IngameData::Instance();
    // Ignored when the battle has already ended.
    battle->OnIngameEnd(false);
    SetBGMultiple(0.0f);
    CharacterBase* character = mainCharacter.Get();
    if (character) character->StopFlyCo();
    // Read after OnIngameEnd: a win recorded earlier is kept, so the character goes to its battle
    // idle and the run-off below is skipped.
    if (battle->isWin) {
        if (character) character->SetBattleIdle(true);
        return;
    }
    if (character) {
        character->SetExitMode();
        character->SetRunMode(kLostCharacterRun);
    }
    // Uses the same call as the third step, with 3.0 in place of 2.0.
    if (EnemySpawnController* spawner = spawnController.Get()) spawner->DiaBoostEnemy(kLostBoost);
}

// Starts the battle proper: from here UpdateIngame ticks the timer and hands out targets. The
// intact diamond is swapped for its broken effect, reversing what Init showed.
void IngameMode_Daily_Dia::OnDiaDungeonSpawnAnimationEnd() {
    IngameData::Instance()->ingameState = InGameState::Start;
    if (CharacterBase* character = mainCharacter.Get()) character->SetRunMode(kStartCharacterRun);
    SetShown(diaObj, false);
    SetShown(diaBrokenEff, true);
}

void IngameMode_Daily_Dia::SetBGMultiple(float val) {
    if (IngameBGAction* bg = bgAction_.Get()) bg->SetMultipleVal(val);
}

void IngameMode_Daily_Dia::UpdateIngame() {
    UpdateIngamePlayTime();
    IngameData* battle = IngameData::Instance();
    // Checked before the time scale, so after a loss the run-off calls are still made on every
    // update, even at a scale of 0. After a win nothing more is driven here.
    if (battle->ingameState == InGameState::End) {
        if (!battle->isWin) {
            if (CharacterBase* character = mainCharacter.Get()) character->DiaRun();
            if (EnemySpawnController* spawner = spawnController.Get()) spawner->DiaRunEnemy();
        }
        return;
    }
    if (engine::Time::timeScale() <= 0.0f) return;
    const float dt = engine::Time::deltaTime();
    // Dungeon objects are updated before the start as well; only the countdown waits for it.
    if (battle->ingameState == InGameState::Start) battle->timer.UpdateTic(dt);
    UpdateDungeonObjects(dt);

    CharacterBase* character = mainCharacter.Get();
    // The state is read again because a timer callback fired by UpdateTic above can have ended the
    // battle within this same update.
    if (!character || battle->ingameState != InGameState::Start) return;
    const int32_t n = character->NeedFindTagetCount();
    if (n <= 0) return;
    EnemySpawnController* spawner = spawnController.Get();
    // Without a spawner the character gets an empty target set, which replaces whatever it was
    // given before.
    character->SetTarget(spawner ? spawner->GetRangeInNaerTargets(n) : CharacterBase::Targets{});
}
