/*
 * Credits the robots' offline earnings as soon as InitOfflineReward runs, so closing the popup
 * pays nothing and a second call would credit again. Closing is blocked for the first 0.7 seconds
 * through isPlayAni.
 */
#include "mining/PopupRobotOfflineReward.h"

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/sound/SoundPlay.h"
#include "mining/MiningRewardLabels.h"

namespace {

constexpr int kExplainKey = 441;
constexpr float kCloseLockSec = 0.7f;

// Holds its own reference and tests it after the wait, since the popup may be gone by then.
engine::Routine UnlockAfter(engine::Ref<PopupRobotOfflineReward> popup, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (popup) popup->isPlayAni = false;
}

}  // namespace

void PopupRobotOfflineReward::InitOfflineReward(float time) {
    GameManager* gm = GameManager::Instance();
    offlineSec = static_cast<int32_t>(time);
    if (engine::ui::Label* label = explain.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", kExplainKey, gm->TimeToString(time)));
    // The same rows are shown and credited, so the labels match the payout apart from dropped
    // fractions.
    const auto rows = gm->GetBuildingOffReward(time);
    MiningRewardLabels::Show(values, rows);
    gm->OnSyncSpaceResources(nullptr, rows);
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "TakeGold", Sound_Type::Not_Overlap);
    // Set before the coroutine starts, as that coroutine is what clears it.
    isPlayAni = true;
    StartCoroutine(UnlockAfter(engine::Ref<PopupRobotOfflineReward>(this), kCloseLockSec));
}

void PopupRobotOfflineReward::ClosePopup() {
    if (isPlayAni) return;
    PopupBase::ClosePopup();
}
