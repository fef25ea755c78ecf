#pragma once
// The rewarded-ad service wrapper.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "framework/SingletonManager.h"

class NuvAdvertisement : public SingletonManager<NuvAdvertisement> {
  public:
    // The purpose of the rewarded ad being shown; ADT_None (0) while none is in progress.
    DLL_Datatables::eAdsType eADCallback{};

    void InitManager() override {}
};
