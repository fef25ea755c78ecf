#pragma once
// One building of the mining base.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"

#define BuildState_LIST(X) X(None, 0) X(Constructing, 1) X(Finish, 2)
STARHOLD_ENUM(BuildState, BuildState_LIST)

class BuildingInfo {
  public:
    // lv: completed level (the level being built is lv + 1); startTime: start of the running
    // construction, the minimum date when none runs.
#define BuildingInfo_SAVE_FIELDS(X)                                                  \
    X(int32_t, buildingIdx)                                                          \
    X(DLL_Datatables::eBuildingType, eBtype, DLL_Datatables::eBuildingType::BT_None) \
    X(int32_t, lv)                                                                   \
    X(engine::DateTime, startTime)                                                   \
    X(BuildState, state, BuildState::None)
    STARHOLD_SAVE_FIELDS(BuildingInfo_SAVE_FIELDS)

    // Starts building level lv + 1 now: broadcasts OnStartConstructing and OnSyncNewMark, saves. Pays
    // nothing and checks nothing (callers ask GameManager::IsConstructing and pay first).
    void StartConstructing();
    // Seconds left of a construction lasting maxTime; completes it (OnFinish) and returns 0 once the
    // time is up. Not constructing: the raw remainder, hugely negative, and nothing completes.
    double GetElapsedTimeSec(int32_t maxTime);
    // Moves startTime back by reduceTimeSec (accelerations); saves nothing.
    void FastForwardTime(int32_t reduceTimeSec);
    // Empties the slot: bonuses rebuilt, OnSyncDemolition, OnUpdateStatus, OnSyncNewMark, save. No refund.
    void SetDemolition();
    // Completes the running construction: lv + 1, bonuses, mission count, level event from level 3,
    // broadcasts, save. Reached through GetElapsedTimeSec.
    void OnFinish();
};
