#pragma once
// One attendance day: whether its reward was taken in the current cycle.
#include "data/save/SaveFields.h"
#include "engine/values/Enum.h"

#define AttendanceTakeState_LIST(X) X(DayLock, 0) X(Possible, 1) X(Take, 2)
STARHOLD_ENUM(AttendanceTakeState, AttendanceTakeState_LIST)

class AttendanceDayInfo {
  public:
#define AttendanceDayInfo_SAVE_FIELDS(X) X(bool, isTake, false)
    STARHOLD_SAVE_FIELDS(AttendanceDayInfo_SAVE_FIELDS)
};
