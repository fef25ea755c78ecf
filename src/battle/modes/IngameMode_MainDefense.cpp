/*
 * Starts a main chapter in two steps: Init runs the common set-up and hands the loading screen a
 * callback, and OnLoadingEnd, run from that callback, starts the spawner. It then opens either the
 * tutorial board or the character's idle pose and talk line, and sets the battle's state to Start
 * last.
 */
#include "battle/modes/IngameMode_MainDefense.h"

#include "battle/IngameData.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/StoryBoard.h"
#include "data/localization/NuvLocalization.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {
constexpr int kStartTalkKey = 44;
}  // namespace

void IngameMode_MainDefense::Init() {
    InitIngame(eDungeonGroupType::DGT_MainStage);
    // The callback asks this Ref for the mode when it runs, and does nothing if it yields none.
    engine::Ref<IngameMode_MainDefense> self = this;
    GameManager::Instance()->DestroyLoadScene([self] {
        if (IngameMode_MainDefense* mode = self.Get()) mode->OnLoadingEnd();
    });
}

void IngameMode_MainDefense::OnLoadingEnd() {
    if (EnemySpawnController* spawner = spawnController.Get()) spawner->StartSpawn();
    if (GameManager::Instance()->IsPlayTutorial(eTutorialType::TT_IngameBasic)) {
        StoryBoard* board = StoryBoard::Instance();
        board->ingameBases = this;
        board->StartStoryBoard(eStoryBoardType::Tutorial, eTutorialType::TT_IngameBasic);
    } else {
        if (CharacterBase* character = mainCharacter.Get())
            character->SetAnimation(AnimationType::Idle, true);
        if (PopupIngame* hud = popupIngame.Get())
            hud->SetCharacterTalk(NuvLocalization::Format("ui_lobby", kStartTalkKey), "FFFFFF", false, true);
    }
    IngameData::Instance()->ingameState = InGameState::Start;
}
