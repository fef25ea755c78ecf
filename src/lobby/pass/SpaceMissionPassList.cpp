/*
 * Fills a mission step's labels and rewards from its table row and asks the save document's pass
 * info whether the step is reached, which the shared redraw and take code then use.
 */
#include "lobby/pass/SpaceMissionPassList.h"

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"

void SpaceMissionPassList::Set(const DLL_Datatables::cMissionPass& cP, bool bBuy) {
    // Set before Build, since its redraw reads data through StepKey and IsClear and would
    // otherwise draw the state of the step held before.
    data = &cP;
    if (engine::ui::Label* l = step.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 8, cP.MissionPassStepIDX));
    if (engine::ui::Label* l = point.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 8, cP.AchievePoint));
    Build(cP.FreeRewardIdx, cP.PriceRewardIdx, bBuy);
}

bool SpaceMissionPassList::IsClear() const {
    GameManager* gm = GameManager::Existing();
    return data && gm && gm->enterLobby && gm->enterLobby->passInfo &&
           gm->enterLobby->passInfo->IsClear(DLL_Datatables::eSpacePassType::SPT_MissionPass,
                                             data->MissionPassStepIDX);
}

void SpaceMissionPassList::ShowLockedNotice() const {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 532));
}
