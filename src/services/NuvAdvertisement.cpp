/*
 * Passes work from the ad service to the main thread through a locked queue, and starts ad loads,
 * at once or after a game-time wait. Other threads only add actions; Update takes one per frame
 * and runs it, so callbacks reach game objects in order and on one thread.
 */
#include "services/NuvAdvertisement.h"

#include <cctype>
#include <utility>

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/popups/PopupAlarm.h"
#include "sdk/Ads.h"

using DLL_Datatables::eAD_Kind;

int32_t MaxAdInfo::RetryCnt() {
    if (retryCnt >= 7) retryCnt = 6;
    return retryCnt;
}

void NuvAdvertisement::Update() {
    voidDelegate action;
    {
        // The lock covers only the removal. The action runs after it is released, so it may call
        // Enqueue, which would otherwise deadlock on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(queueMutex);
        if (adFuncQueue.empty()) return;
        action = std::move(adFuncQueue.front());
        adFuncQueue.pop_front();
    }
    // An empty action uses up its frame and leaves the screen lock as it was.
    if (!action) return;
    action();
    GameManager::Instance()->ActiveScreenLock(false);
}

void NuvAdvertisement::Enqueue(voidDelegate action) {
    std::lock_guard<std::mutex> lock(queueMutex);
    adFuncQueue.push_back(std::move(action));
}

size_t NuvAdvertisement::QueuedCount() {
    std::lock_guard<std::mutex> lock(queueMutex);
    return adFuncQueue.size();
}

void NuvAdvertisement::SetTestMode() {
    if (eInitState == eSDK_InitState::InitSuccess) {
        sdk::Ads::ShowMediationDebugger();
        return;
    }
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 228));
}

bool NuvAdvertisement::IsLoadAD(eAD_Kind Ad_Kind) const {
    if (!GameManager::Instance()->IsConnectNetwork() || dicADLoadState.empty()) return false;
    auto it = dicADLoadState.find(Ad_Kind);
    // A kind with no entry yet counts as not loaded.
    return it != dicADLoadState.end() && it->second.loadState == eLoadState::Finish;
}

void NuvAdvertisement::LoadNow(eAD_Kind eAK) {
    if (eAK == eAD_Kind::Reward) {
        engine::Debug::Log("보상광고 로드중");
        // Every kind other than Reward takes the interstitial branch.
        sdk::Ads::Load(sdk::AdUnitKind::Rewarded, rAdUnitId);
    } else {
        sdk::Ads::Load(sdk::AdUnitKind::Interstitial, iAdUnitId);
        engine::Debug::Log("전면광고 로드중");
    }
}

void NuvAdvertisement::LoadAD(eAD_Kind eAK, float waitT) {
    StartCoroutine(WaitGameTimeThenCall(waitT, [this, eAK] { LoadNow(eAK); }));
}

bool NuvAdvertisement::IsSdkKeyShape(const std::string& key) {
    if (key.size() != 86) return false;
    // Read as unsigned char because isalnum is undefined for negative values, which a plain char
    // can hold.
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

bool NuvAdvertisement::IsAdUnitIdShape(const std::string& id) {
    if (id.size() != 16) return false;
    for (unsigned char c : id)
        if (!std::isxdigit(c)) return false;
    return true;
}
