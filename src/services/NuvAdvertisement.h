#pragma once
// The game's one gateway to the ad mediation service: starts it when online, keeps a rewarded and an
// interstitial ad loaded (retrying failed loads with a growing wait), shows a rewarded ad for a
// placement and tells every listener once the reward is earned. The service's callbacks only queue
// actions; one queued action runs per frame on the main thread.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/SingletonManager.h"
#include "framework/helpers/voidDelegate.h"
#include "services/eAD_Kind.h"

#define eSDK_InitState_LIST(X) X(None, 0) X(InitSuccess, 1)
STARHOLD_ENUM(eSDK_InitState, eSDK_InitState_LIST)

#define eLoadState_LIST(X) X(None, 0) X(Finish, 1)
STARHOLD_ENUM(eLoadState, eLoadState_LIST)

// Load state of one ad kind.
class MaxAdInfo {
  public:
    eLoadState loadState = eLoadState::None;
    int32_t retryCnt = 0;

    // The stored count, capped at 6 (a stored 7 or more is written back as 6).
    int32_t RetryCnt();
    void Init() {
        loadState = eLoadState::None;
        retryCnt = 0;
    }
};

class NuvAdvertisement : public SingletonManager<NuvAdvertisement> {
  public:
    eSDK_InitState eInitState = eSDK_InitState::None;
    // The placement of the ad last shown; ADT_None once its reward has come. It outlives an ad closed
    // without reward until the next show.
    DLL_Datatables::eAdsType eADCallback = DLL_Datatables::eAdsType::ADT_None;
    // An ad is on screen: from the show until it is hidden or fails to display. The back key and the
    // music wait for it.
    bool isShowingAD = false;
    // The mediation service's key and the two unit ids (settings, see GameStarter).
    std::string sdkKey;
    std::string iAdUnitId;
    std::string rAdUnitId;
    std::map<DLL_Datatables::eAD_Kind, MaxAdInfo> dicADLoadState;

    void InitManager() override {}
    // Runs one queued action, then lifts the screen lock.
    void Update() override;

    // Starts the service unless it has started or the device is offline (NuvAdvertisementInit.cpp).
    void InitAdvertisement();
    // The mediation debugger once the service is ready; before that notice 228.
    void SetTestMode();
    // Online, started, and that kind loaded.
    bool IsLoadAD(DLL_Datatables::eAD_Kind Ad_Kind) const;
    // Loads that kind after waitT seconds of game time (paused time does not count).
    void LoadAD(DLL_Datatables::eAD_Kind eAK, float waitT);
    // Shows an ad of that kind for that placement; success reaches every listener as
    // OnSuccessShowAD(aAC), at once with the ad pass or the free-ad rule, else once the reward has come.
    // Offline, not started or nothing loaded: notices 227, 228, 229 and nothing else
    // (NuvAdvertisementShow.cpp).
    void Show(DLL_Datatables::eAD_Kind aAK, DLL_Datatables::eAdsType aAC);
    bool IsShowingAD() const { return isShowingAD; }

    // Adds an action for a later frame; safe from any thread.
    void Enqueue(voidDelegate action);
    size_t QueuedCount();

    // Whether a key and unit ids have the service's shapes (86 of letters, digits, '_' and '-'; 16
    // hexadecimal digits).
    static bool IsSdkKeyShape(const std::string& key);
    static bool IsAdUnitIdShape(const std::string& id);

  private:
    std::mutex queueMutex;
    std::deque<voidDelegate> adFuncQueue;

    // The service's callbacks (NuvAdvertisementInit.cpp).
    void RegisterCallbacks();
    void OnLoaded(DLL_Datatables::eAD_Kind kind, const char* eventName);
    void OnLoadFailed(DLL_Datatables::eAD_Kind kind, int errorCode);
    void OnDisplayFailed(DLL_Datatables::eAD_Kind kind, int errorCode);
    void OnInterstitialHidden();
    void OnRewardedHidden();
    void OnRewardReceived();
    void OnRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                       const std::string& adFormat, double revenue);
    void LoadNow(DLL_Datatables::eAD_Kind eAK);
};
