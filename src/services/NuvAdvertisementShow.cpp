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

bool IsFreeAdChapterOpen(const GameManager& manager) {
    const int32_t chapter = DLL_Datatables::GameConst::Ingame_FreeAD_Chapter;
    return chapter > 0 && !(manager.enterLobby && manager.enterLobby->IsClearChapter(chapter));
}

}  // namespace

void NuvAdvertisement::Show(DLL_Datatables::eAD_Kind aAK, eAdsType aAC) {
    GameManager* manager = GameManager::Instance();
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
    if (!isInitialized) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 228));
        return;
    }
    // Only rewarded ads are shown; an interstitial request finds none loaded.
    if (aAK != DLL_Datatables::eAD_Kind::Reward || !sdk::Ads::IsRewardedAdReady()) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 229));
        return;
    }

    manager->ActiveScreenLock(true);
    eADCallback = aAC;
    // A handle: the service answers in a later frame, maybe after this wrapper is gone.
    engine::Ref<NuvAdvertisement> self(this);
    sdk::Ads::ShowRewarded([self](sdk::AdAnswer answer) {
        if (!self) return;
        GameManager* gm = GameManager::Instance();
        switch (answer) {
            case sdk::AdAnswer::Complete: {
                const eAdsType shown = self->eADCallback;
                gm->Notify_OnSuccessShowAD(shown);
                gm->SetAnalyticsLogEvent("Show_" + engine::EnumName(shown));
                gm->SetAttributionLogEvent("RV_finish", {{"Placement", engine::EnumName(shown)}});
                if (self) self->eADCallback = eAdsType::ADT_None;
                break;
            }
            case sdk::AdAnswer::Skip:
                // Closed before the reward: no grant, and the purpose stays until the next show.
                engine::Debug::Log("NuvAdvertisement : rewarded ad hidden without reward");
                break;
            case sdk::AdAnswer::Fail:
                engine::Debug::Log("OnRewardedAdFailedToDisplayEvent Err : " + engine::EnumName(answer));
                break;
        }
        gm->ActiveScreenLock(false);
    });
}
