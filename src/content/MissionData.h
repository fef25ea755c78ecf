#pragma once
// Missions, achievements and play records of the save document: the one place progress events land.
#include <cstdint>
#include <vector>

#include "content/Achievement.h"
#include "content/DailyMission.h"
#include "content/MissionState.h"
#include "content/PlayingRecords.h"
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class MissionData {
  public:
#define MissionData_SAVE_FIELDS(X)      \
    X(std::vector<DailyMission>, daily) \
    X(std::vector<Achievement>, achieve) X(PlayingRecords, records) X(int32_t, dailyMissionPoint)
    STARHOLD_SAVE_FIELDS(MissionData_SAVE_FIELDS)

    // Brings a loaded record in line with the tables: the day's dailies and one achievement per chain.
    void InitMission();
    // Rebuilds the dailies from the day's quest rows.
    void ResetDaily();
    void ResetDay() {
        ResetDaily();
    }
    // Counts one progress event. For UAT_ViewAdsCount v1 is the ad type and v2 the number of views;
    // for every other action v1 is the amount and v2 is 0.
    void AddMissionCount(DLL_Datatables::eUserActionType uAT, int32_t v1, int32_t v2, bool needNoti);
    MissionState IsTakePossible_Daily() const;
    MissionState IsTakePossible_Achieve() const;
    MissionState IsTakePossible() const;
    int64_t GetRecordCount(DLL_Datatables::eUserActionType uAT) const {
        return records.GetCount(uAT);
    }
};
