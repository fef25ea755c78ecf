#pragma once
// A named countdown stored with the document (the offers' timers).
#include <cstdint>
#include <string>

#include "data/save/SaveFields.h"
#include "engine/values/DateTime.h"

class TimeInfo {
  public:
#define TimeInfo_SAVE_FIELDS(X) X(std::string, timerKey) X(engine::DateTime, saveDateTime) X(int32_t, maxTime)
    STARHOLD_SAVE_FIELDS(TimeInfo_SAVE_FIELDS)

    TimeInfo() = default;
    // Started now.
    TimeInfo(std::string key, int32_t maxT);
    // The seconds left; negative once run out.
    double GetElapsedTime() const;
    void AddSeconds(int32_t reduceTimeSec) {
        saveDateTime = saveDateTime.AddSeconds(-reduceTimeSec);
    }
};
