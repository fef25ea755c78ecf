/*
 * Decides what happens when the game asks for an ad for a placement. An ad pass or a free early
 * chapter grants the placement at once without an ad; otherwise network, initialization and load
 * state are checked in turn, each with its own message. Only then is the placement stored in
 * eADCallback and the ad shown, and the service's callbacks finish the job.
 */
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "sdk/Ads.h"
#include "services/NuvAdvertisement.h"

using DLL_Datatables::eAdsType;

namespace {

bool IsFreeAdPurpose(eAdsType aAC) {
    return aAC == eAdsType::ADT_ChangePickSkill || aAC == eAdsType::ADT_PickSkillExtraLvup ||
           aAC == eAdsType::ADT_SkillSlotOpen;
}

// A chapter number of 0 or less switches the free period off. With 3, the listed placements are
// free until chapter 3 is cleared; a missing save document counts as not cleared.
bool IsFreeAdChapterOpen(const GameManager& manager) {
    const int32_t chapter = DLL_Datatables::GameConst::Ingame_FreeAD_Chapter;
    return chapter > 0 && !(manager.enterLobby && manager.enterLobby->IsClearChapter(chapter));
}

}  // namespace

void NuvAdvertisement::Show(DLL_Datatables::eAD_Kind aAK, eAdsType aAC) {
    GameManager* manager = GameManager::Instance();
    // The pass and the free chapter are tested before the network, so both grant their placement
    // offline too.
    if (manager->IsADPass()) {
        manager->SetAnalyticsLogEvent("ADPass_" + engine::EnumName(aAC));
        manager->Notify_OnSuccessShowAD(aAC);
        return;
    }
    if (IsFreeAdPurpose(aAC) && IsFreeAdChapterOpen(*manager)) {
        manager->Notify_OnSuccessShowAD(aAC);
        return;
    }
    if (!manager->IsConnectNetwork()) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 227));
        return;
    }
    if (eInitState != eSDK_InitState::InitSuccess) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 228));
        return;
    }
    if (!IsLoadAD(aAK)) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 229));
        return;
    }

    // The lock stays until the next queued action (the ad's close or its failure) has run.
    manager->ActiveScreenLock(true);
    // Set before the service is asked to show, because the close and reward handlers read the
    // placement from here.
    eADCallback = aAC;
    if (aAK == DLL_Datatables::eAD_Kind::Reward) {
        // The service is asked once more whether this unit is ready, in addition to the manager's
        // own load state. If it is not, a new load is started and isShowingAD stays as it was.
        if (sdk::Ads::IsReady(sdk::AdUnitKind::Rewarded, rAdUnitId)) {
            isShowingAD = true;
            sdk::Ads::Show(sdk::AdUnitKind::Rewarded, rAdUnitId);
        } else
            LoadNow(DLL_Datatables::eAD_Kind::Reward);
    } else {
        if (sdk::Ads::IsReady(sdk::AdUnitKind::Interstitial, iAdUnitId)) {
            isShowingAD = true;
            sdk::Ads::Show(sdk::AdUnitKind::Interstitial, iAdUnitId);
        } else
            LoadAD(DLL_Datatables::eAD_Kind::Interstitial, 0.0f);
    }
}
