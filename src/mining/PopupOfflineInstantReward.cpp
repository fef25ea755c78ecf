/*
 * Offers a robot reward in exchange for a rewarded ad. InitInstantReward computes the rows once
 * and shows them; a click only requests the ad, and the credit waits for OnSuccessShowAD. That
 * callback counts the view, credits the stored rows and closes the popup when no view is left, so
 * InitInstantReward has to run before a click.
 */
#include "mining/PopupOfflineInstantReward.h"

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupShowReward.h"
#include "framework/sound/SoundPlay.h"
#include "mining/MiningRewardLabels.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;

namespace {

constexpr int kAdCountKey = 7;
constexpr eAdsType kAd = eAdsType::ADT_RobotOff_Instant;

// Also false while the save or its ad data is absent, which makes the button do nothing and the
// popup close after a credit.
bool IsAdPossible() {
    const GameManager* gm = GameManager::Instance();
    return gm->enterLobby && gm->enterLobby->adInfo && gm->enterLobby->adInfo->IsPossible(kAd);
}

}  // namespace

void PopupOfflineInstantReward::InitInstantReward(float time) {
    instantSec = static_cast<int32_t>(time);
    offRewards = GameManager::Instance()->GetBuildingOffReward(time);
    MiningRewardLabels::Show(values, offRewards);
    ShowAdCount();
}

void PopupOfflineInstantReward::ShowAdCount() {
    const GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby) return;
    if (engine::ui::Label* label = adCnt.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", kAdCountKey,
                                               gm->enterLobby->GetAdPossibleCount(kAd),
                                               gm->enterLobby->GetAdMaxCount(kAd)));
}

void PopupOfflineInstantReward::OnClickInstantReward() {
    if (!IsAdPossible()) return;
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, kAd);
}

void PopupOfflineInstantReward::OnSuccessShowAD(eAdsType callState) {
    // Successes of other placements are ignored; without this test they would pay out this reward
    // too.
    if (callState != kAd) return;
    GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby) return;
    // A local copy, so the credit and the reward popup use the same rows whatever the calls in
    // between do to this popup.
    const std::vector<cRandomReward> rows = offRewards;
    {
        // The ad's count and its reward are one save.
        GameManager::SaveScope scope;
        // Counted before the broadcast, so that a listener reading the count, as ShowAdCount does,
        // gets the new one.
        if (gm->enterLobby->adInfo) gm->enterLobby->adInfo->AddCount(kAd, 1);
        gm->Notify_OnSyncAdCount();
        gm->OnSyncSpaceResources(nullptr, rows);
    }
    // Closing only schedules the destroy: the reward popup below still opens from here.
    if (!IsAdPossible()) ClosePopup();
    // The rows are already credited at this point; if no popup is made, only their display is
    // lost.
    if (auto* reward = PopupManager::Instance()->MakePopup<PopupShowReward>(ePopupType::ShowReward, false,
                                                                            true, ::PopupState::None))
        reward->InitReward(false, rows);
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "TakeGold", Sound_Type::Not_Overlap);
}

void PopupOfflineInstantReward::OnSyncAdCount() {
    ShowAdCount();
}
