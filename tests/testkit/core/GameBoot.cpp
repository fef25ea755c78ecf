/*
 * Puts process-wide start-up and battle values back around a whole boot, and drives that boot from
 * the title scene to the lobby. One reset runs before the boot and a smaller one after it, since
 * static values outlive a single harness. The run checks for the lobby after each frame it steps.
 */
#include "testkit/core/GameBoot.h"

#include "battle_ui/StoryBoard.h"
#include "data/localization/NuvLocalization.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "forces/character/CharacterAsset.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"

namespace testkit {

namespace {

void ResetBattleStatics() {
    CharacterAsset::InitAsset();
    StoryBoard::CurBoardType = StoryBoard::eStoryBoardType::None;
    StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
    StoryBoard::CurStep = 0;
}

}  // namespace

void ResetBootState() {
    ApplicationData::ResetForTest();
    GameStarter::isNeedCleanCache = false;
    GameStarter::IsTutorialSkip = false;
    StarholdBoot::settings = StarholdBootSettings();
    NuvLocalization::ResetState();
    ResetBattleStatics();
    engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
}

// Unlike the reset before a boot, this leaves the localisation state, the device language and the
// cache flag as the run left them.
void EndBootState() {
    GameStarter::IsTutorialSkip = false;
    StarholdBoot::settings = StarholdBootSettings();
    ApplicationData::ResetForTest();
    ResetBattleStatics();
}

bool InLobby() {
    PopupManager* popups = PopupManager::Existing();
    PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
    return engine::SceneManager::ActiveSceneName() == "Lobby" && top && top->PopupType == ePopupType::Lobby;
}

bool RunToLobby(Harness& harness, int maxFrames) {
    engine::SceneManager::LoadSceneAsync("GameStarter");
    // The lobby test comes first, so the game manager is asked about loading only once the lobby
    // is on top.
    if (!harness.RunUntil([] { return InLobby() && !GameManager::Instance()->IsLoading(); }, maxFrames))
        return false;
    harness.Seconds(0.5);
    return true;
}

}  // namespace testkit
