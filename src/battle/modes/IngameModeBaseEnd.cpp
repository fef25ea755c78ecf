// IngameModeBase: the battle's end hook and the closing sequence, which waits in real time so that it
// runs on while the battle is frozen.
#include <string>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/popups/PopupResult.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "forces/character/CharacterBase.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"

using namespace DLL_Datatables;

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr const char* kWhite = "FFFFFF";
constexpr int kWinTalkKey = 50;
constexpr int kLoseTalkKey = 49;

// Null is accepted, so the closing sequence can pass the result of Get() straight in when a
// reference is unset.
void Hide(engine::Transform* t) {
    if (t) t->gameObject()->SetActive(false);
}

}  // namespace

// Informs the spawner and the main character, then shows the talk line and logs the result, and
// starts the closing sequence last. Spawner, character, screen and tower are each tested before
// use; without a spawner the chapter is logged as 0.
void IngameModeBase::OnIngameEnd(bool isWin) {
    IngameData* battle = IngameData::Instance();
    EnemySpawnController* spawner = spawnController.Get();
    if (spawner) spawner->GameEnd(isWin);
    if (CharacterBase* character = mainCharacter.Get()) character->GameEnd(isWin);

    const eDungeonGroupType mode = battle->ingameMode;
    const bool mainStage = mode == eDungeonGroupType::DGT_MainStage;
    // Winning chapter 3 of the main stage gives IngameChapter_3_Win. Other modes put their enum
    // name after daily_ instead.
    const std::string prefix =
        mainStage ? std::string("IngameChapter") : engine::Format("daily_{0}", engine::EnumName(mode));
    const int32_t chapter = spawner ? spawner->ChapterInfo.chapter : 0;
    GameManager* gm = GameManager::Instance();
    PopupIngame* hud = popupIngame.Get();
    if (isWin) {
        if (hud) hud->SetCharacterTalk(NuvLocalization::Format(kSheet, kWinTalkKey), kWhite, true, false);
        const std::string name = engine::Format("{0}_{1}_Win", prefix, chapter);
        gm->SetAnalyticsLogEvent(name);
        if (mainStage) gm->SetAttributionSDKEvent(name);
    } else {
        if (hud) hud->SetCharacterTalk(NuvLocalization::Format(kSheet, kLoseTalkKey), kWhite, true, false);
        // On a loss the tower vanishes at once; on a win it stays until IngameEndRoutine hides it.
        if (TowerBase* t = tower.Get()) t->gameObject()->SetActive(false);
        gm->SetAnalyticsLogEvent(engine::Format("{0}_{1}_Lose", prefix, chapter));
        // Index 1 is read next, so a list with fewer than two entries has to be skipped.
        if (hud && hud->uiList.size() > 1)
            if (engine::GameObject* group = hud->uiList[1].Get()) group->SetActive(false);
    }
    StartCoroutine(IngameEndRoutine(isWin));
}

// Tower, character and screen are fetched anew after the waits instead of being held across them,
// because an object may be gone by the time the routine resumes.
engine::Routine IngameModeBase::IngameEndRoutine(bool isWin) {
    if (!isWin) {
        co_await engine::WaitForSecondsRealtime(kLoseResultWait);
        OpenResult(false);
        co_return;
    }
    SoundPlay::instance()->Play(true, "T-Minus-Three_00", Sound_Type::Not_Overlap);
    co_await engine::WaitForSecondsRealtime(kWinRocketWait);

    // DGT_Dia gets no rocket, so its character is also left visible further down.
    const bool dia = IngameData::Instance()->ingameMode == eDungeonGroupType::DGT_Dia;
    if (!dia) GameManager::Instance()->MakeObject("ReturnRocket", GetMainCharacterPos());
    if (TowerBase* t = tower.Get()) t->RangeForcedChange(GameConst::Min_AtkDistance_Value, false);
    SetMinimumCamView();
    co_await engine::WaitForSecondsRealtime(kWinHideWait);

    if (TowerBase* t = tower.Get()) t->gameObject()->SetActive(false);
    if (!dia)
        if (CharacterBase* character = mainCharacter.Get()) character->gameObject()->SetActive(false);
    if (PopupIngame* hud = popupIngame.Get()) {
        Hide(hud->userInterface.uibilboard.Get());
        Hide(hud->userInterface.towerGaugeTrans.Get());
    }
    co_await engine::WaitForSecondsRealtime(kWinJetWait);

    SoundPlay::instance()->Play(true, "JetEngine", Sound_Type::Not_Overlap);
    co_await engine::WaitForSecondsRealtime(kWinResultWait);
    OpenResult(true);
}

// Both outcomes end here. If no popup is made nothing else happens, and without a spawner the
// popup gets an empty chapter record together with the result.
void IngameModeBase::OpenResult(bool isWin) {
    auto* result =
        PopupManager::Instance()->MakePopup<PopupResult>(ePopupType::Result, true, false, ::PopupState::None);
    if (!result) return;
    const EnemySpawnController* spawner = spawnController.Get();
    result->InitResult(spawner ? spawner->ChapterInfo : EnemySpawnController::cChapterSpawnInfo{}, isWin);
}
