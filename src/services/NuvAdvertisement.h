#pragma once
// The rewarded-ad service wrapper.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "framework/gamemanager/SingletonManager.h"
#include "services/eAD_Kind.h"

class NuvAdvertisement : public SingletonManager<NuvAdvertisement> {
  public:
    // The purpose of the rewarded ad being shown; ADT_None (0) while none is in progress.
    DLL_Datatables::eAdsType eADCallback{};
    // The ad service has started; offline it never does.
    bool isInitialized = false;

    void InitManager() override {}

    // Starts the ad service unless it has started or the device has no network (NuvAdvertisementInit.cpp).
    void InitAdvertisement();

    // The ad service's test display once it has started; before that a notice says it is not ready.
    void SetTestMode();

    // Shows an ad of that kind for that purpose; success reaches every listener as OnSuccessShowAD(aAC),
    // at once with the ad pass or the free-ad rule, else when the ad has been watched to its end. No
    // network, no service or no ad loaded: a notice and nothing reported (NuvAdvertisementShow.cpp).
    void Show(DLL_Datatables::eAD_Kind aAK, DLL_Datatables::eAdsType aAC);
};
