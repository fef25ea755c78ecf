#pragma once
// The rewarded-ad service wrapper.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "framework/gamemanager/SingletonManager.h"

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
};
