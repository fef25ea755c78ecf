#pragma once
// Missions, achievements and play records of the save document: the one place progress events land.
#include <cstdint>

#include "data/tables/TableEnums.h"

class MissionData {
  public:
    // Counts one progress event. For UAT_ViewAdsCount v1 is the ad type and v2 the number of views;
    // for every other action v1 is the amount and v2 is 0.
    void AddMissionCount(DLL_Datatables::eUserActionType uAT, int32_t v1, int32_t v2, bool needNoti);
};
