/*
 * Fills a chapter step's label and rewards from its table row, then tells the shared take code
 * whether that chapter is cleared.
 */
#include "lobby/pass/SpaceChapterPassList.h"

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"

void SpaceChapterPassList::Set(const DLL_Datatables::cChapterPass& cP, bool bBuy) {
    // Set before Build, whose redraw already calls StepKey and IsClear; the row is kept by
    // address, so it must outlive its use here.
    data = &cP;
    if (engine::ui::Label* l = chapterLb.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 8, cP.PurposeCount));
    Build(cP.FreeRewardIdx, cP.PriceRewardIdx, bBuy);
}

bool SpaceChapterPassList::IsClear() const {
    GameManager* gm = GameManager::Existing();
    return data && gm && gm->enterLobby && gm->enterLobby->IsClearChapter(data->PurposeCount);
}

void SpaceChapterPassList::ShowLockedNotice() const {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 533, data ? data->PurposeCount : 0));
}
