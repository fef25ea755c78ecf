#pragma once
// The seven-day attendance: the highest day takeable now and each day's taken flag.
#include <cstdint>

#include "content/AttendanceDayInfo.h"
#include "data/save/SaveFields.h"
#include "engine/values/DotNetMap.h"

class AttendanceData {
  public:
    using DayMap = engine::DotNetMap<int32_t, AttendanceDayInfo>;
#define AttendanceData_SAVE_FIELDS(X) X(int32_t, possibleDay, -1) X(DayMap, dic7DayAttendance)
    STARHOLD_SAVE_FIELDS(AttendanceData_SAVE_FIELDS)

    // Day 1 at least; an entry for every seven-day row without one.
    void Init();
    // The day advance of a new calendar day; the cycle waits at day 7 until every day is taken.
    void ResetDay();
    AttendanceTakeState IsTakePossible(int32_t day) const;
    void OnSyncTakeReward(int32_t day);
};
