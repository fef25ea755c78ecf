/*
 * Starts the ad service and turns its callbacks into the manager's state. InitAdvertisement clears
 * old state and hands the key to the service; once the service answers, RegisterCallbacks wires
 * both ad kinds and the first loads begin. Service events are filtered by ad unit id and, apart
 * from revenue, passed through Enqueue to the On... handlers, which update dicADLoadState,
 * isShowingAD and eADCallback. The placement that Show left in eADCallback decides what a closed
 * interstitial or an earned reward is reported as.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "services/NuvAdvertisement.h"

using DLL_Datatables::eAD_Kind;
using DLL_Datatables::eAdsType;

namespace {

constexpr const char* kMediationName = "OfflineMediation";

// A code without its own case keeps its number in the text, so the log still tells such errors
// apart.
std::string ErrorName(int code) {
    switch (code) {
        case sdk::Ads::kErrorNoFill:
            return "NoFill";
        case sdk::Ads::kErrorDisplay:
            return "AdDisplayFailedError";
        default:
            return "Unspecified(" + std::to_string(code) + ")";
    }
}

bool IsSmallMarket() {
    return ApplicationData::MarketType == MarketType::SmallMarket;
}

}  // namespace

void NuvAdvertisement::InitAdvertisement() {
    // Without a network nothing is touched, so the call can be repeated later; after a successful
    // start a repeat does nothing and keeps the loaded ads.
    if (eInitState == eSDK_InitState::InitSuccess || !GameManager::Instance()->IsConnectNetwork()) return;
    eInitState = eSDK_InitState::None;
    eADCallback = eAdsType::ADT_None;
    isShowingAD = false;
    dicADLoadState.clear();
    {
        // Enqueue is called from the service's callbacks, so the queue is cleared under its mutex.
        // Actions left from an earlier attempt are dropped with it.
        std::lock_guard<std::mutex> lock(queueMutex);
        adFuncQueue.clear();
    }
    // Each ad kind starts with a fresh entry, so no load state or retry count survives from an
    // earlier attempt.
    for (const auto& entry : engine::EnumEntries<eAD_Kind>()) dicADLoadState[entry.value] = MaxAdInfo{};

    sdkKey = GameStarter::AdSdkKey;
    iAdUnitId = GameStarter::AdInterstitialUnitId;
    rAdUnitId = GameStarter::AdRewardedUnitId;
    // The shape checks only warn; initialization goes on with the values as they are.
    if (!IsSdkKeyShape(sdkKey))
        engine::Debug::LogWarning("NuvAdvertisement : the SDK key has not the service's shape");
    if (!IsAdUnitIdShape(iAdUnitId) || !IsAdUnitIdShape(rAdUnitId))
        engine::Debug::LogWarning("NuvAdvertisement : an ad unit id is not 16 hexadecimal digits");

    // A handle: the service may call back after this manager is gone.
    engine::Ref<NuvAdvertisement> self(this);
    // The key is set before Initialize, which starts the service with it.
    sdk::Ads::SetSdkKey(sdkKey);
    sdk::Ads::Initialize([self](bool) {
        if (!self) return;
        self->eInitState = eSDK_InitState::InitSuccess;
        // The callbacks are registered before the first loads are requested, so the results of
        // those loads find their handlers.
        self->RegisterCallbacks();
        self->LoadAD(eAD_Kind::Interstitial, 0.0f);
        self->LoadNow(eAD_Kind::Reward);
        engine::Debug::Log("NuvAdvertisement : SDK initialized");
    });
}

void NuvAdvertisement::RegisterCallbacks() {
    engine::Ref<NuvAdvertisement> self(this);
    // Only the game's own units count; anything else is ignored.
    auto mine = [self](eAD_Kind kind, const std::string& unitId) {
        // Tested before the unit ids are read: an event arriving after the manager is gone counts
        // as foreign and is dropped.
        if (!self) return false;
        return unitId == (kind == eAD_Kind::Reward ? self->rAdUnitId : self->iAdUnitId);
    };
    // Builds the callback set for one ad kind. Each queued action tests self a second time,
    // because the manager can disappear between the event and the moment the action runs.
    auto callbacks = [self, mine](eAD_Kind kind) {
        sdk::AdUnitCallbacks cb;
        // Both names are string literals, so the bare pointer stays valid in the callbacks for as
        // long as they are kept.
        const char* loadedName =
            kind == eAD_Kind::Reward ? "OnRewardedAdLoadedEvent" : "OnInterstitialLoadedEvent";
        cb.onLoaded = [self, mine, kind, loadedName](const std::string& id) {
            if (mine(kind, id))
                self->Enqueue([self, kind, loadedName] {
                    if (self) self->OnLoaded(kind, loadedName);
                });
        };
        cb.onLoadFailed = [self, mine, kind](const std::string& id, int code) {
            if (mine(kind, id))
                self->Enqueue([self, kind, code] {
                    if (self) self->OnLoadFailed(kind, code);
                });
        };
        cb.onDisplayFailed = [self, mine, kind](const std::string& id, int code) {
            if (mine(kind, id))
                self->Enqueue([self, kind, code] {
                    if (self) self->OnDisplayFailed(kind, code);
                });
        };
        cb.onHidden = [self, mine, kind](const std::string& id) {
            if (!mine(kind, id)) return;
            self->Enqueue([self, kind] {
                if (!self) return;
                if (kind == eAD_Kind::Reward)
                    self->OnRewardedHidden();
                else
                    self->OnInterstitialHidden();
            });
        };
        // Revenue is reported directly instead of being queued: it changes no ad state, and info
        // is a reference that is used up before the callback returns.
        cb.onRevenuePaid = [self, mine, kind](const std::string& id, const sdk::AdRevenueInfo& info) {
            if (mine(kind, id))
                self->OnRevenuePaid(info.networkName, info.adUnitIdentifier, info.adFormat, info.revenue);
        };
        // Only the rewarded kind has a reward event; for interstitials the close itself counts as
        // success.
        if (kind == eAD_Kind::Reward)
            cb.onRewardReceived = [self, mine](const std::string& id) {
                if (mine(eAD_Kind::Reward, id))
                    self->Enqueue([self] {
                        if (self) self->OnRewardReceived();
                    });
            };
        return cb;
    };
    sdk::Ads::SetCallbacks(sdk::AdUnitKind::Interstitial, callbacks(eAD_Kind::Interstitial));
    sdk::Ads::SetCallbacks(sdk::AdUnitKind::Rewarded, callbacks(eAD_Kind::Reward));
}

void NuvAdvertisement::OnLoaded(eAD_Kind kind, const char* eventName) {
    MaxAdInfo& info = dicADLoadState[kind];
    info.loadState = eLoadState::Finish;
    // A success ends the series of failures, so the next failure starts again from the shortest
    // wait.
    info.retryCnt = 0;
    engine::Debug::Log(eventName);
}

// Schedules another load after a wait that doubles with each failure in a row. With n = 0 the
// delay is 2^1 = 2 s, with n = 1 it is 4 s, and from n = 5 on min holds the exponent at 6, so it
// stays at 64 s.
void NuvAdvertisement::OnLoadFailed(eAD_Kind kind, int errorCode) {
    MaxAdInfo& info = dicADLoadState[kind];
    info.loadState = eLoadState::None;
    const int32_t n = info.RetryCnt();
    info.retryCnt = n + 1;
    const float delay = std::pow(2.0f, static_cast<float>(std::min(6, n + 1)));
    LoadAD(kind, delay);
    engine::Debug::Log(std::string(kind == eAD_Kind::Reward ? "OnRewardedAdFailedEvent Err : "
                                                            : "OnInterstitialFailedEvent Err : ") +
                       ErrorName(errorCode) + "\nRetrying in " + engine::ToText(delay) + "s...");
}

// An ad that could not be shown is given up and replaced without a wait. The retry count is left
// alone, since it counts failed loads and not failed shows.
void NuvAdvertisement::OnDisplayFailed(eAD_Kind kind, int errorCode) {
    dicADLoadState[kind].loadState = eLoadState::None;
    isShowingAD = false;
    LoadAD(kind, 0.0f);
    engine::Debug::Log(std::string(kind == eAD_Kind::Reward ? "OnRewardedAdFailedToDisplayEvent Err : "
                                                            : "InterstitialFailedToDisplayEvent Err : ") +
                       ErrorName(errorCode));
}

void NuvAdvertisement::OnInterstitialHidden() {
    dicADLoadState[eAD_Kind::Interstitial].loadState = eLoadState::None;
    isShowingAD = false;
    LoadAD(eAD_Kind::Interstitial, 0.0f);
    GameManager* gm = GameManager::Instance();
    // eADCallback is read for the event name and for the notification, so it may be cleared only
    // after both.
    gm->SetAnalyticsLogEvent("Show_" + engine::EnumName(eADCallback));
    gm->Notify_OnSuccessShowAD(eADCallback);
    eADCallback = eAdsType::ADT_None;
}

// Closing grants nothing and leaves eADCallback set, so a reward event that comes after the close
// still finds its placement. Clearing it here would make OnRewardReceived ignore that reward.
void NuvAdvertisement::OnRewardedHidden() {
    dicADLoadState[eAD_Kind::Reward].loadState = eLoadState::None;
    isShowingAD = false;
    LoadAD(eAD_Kind::Reward, 0.0f);
}

void NuvAdvertisement::OnRewardReceived() {
    // A second reward for one show, or one with no show pending, must not grant or count again.
    if (eADCallback == eAdsType::ADT_None) {
        engine::Debug::LogWarning("NuvAdvertisement : a reward with no placement pending is ignored");
        return;
    }
    // Notification, analytics and attribution all use this copy, so they name the same placement
    // even if a handler changes eADCallback meanwhile.
    const eAdsType shown = eADCallback;
    GameManager* gm = GameManager::Instance();
    gm->Notify_OnSuccessShowAD(shown);
    gm->SetAnalyticsLogEvent("Show_" + engine::EnumName(shown));
    if (!IsSmallMarket()) {
        // An exception from the attribution event is logged and goes no further, so the line that
        // clears eADCallback is still reached and a repeated reward event cannot grant twice.
        try {
            gm->SetAttributionLogEvent("RV_finish", {{"Placement", engine::EnumName(shown)}});
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
    }
    eADCallback = eAdsType::ADT_None;
}

void NuvAdvertisement::OnRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                     const std::string& adFormat, double revenue) {
    // The small-market build sends no revenue event; elsewhere the amount goes out as text with
    // the currency fixed to USD.
    if (IsSmallMarket()) return;
    sdk::Analytics::LogEvent("ad_impression", {{"ad_platform", kMediationName},
                                               {"ad_source", networkName},
                                               {"ad_unit_name", adUnitId},
                                               {"ad_format", adFormat},
                                               {"value", engine::ToText(revenue)},
                                               {"currency", "USD"}});
}
