#pragma once
// Stamina and its regeneration anchor.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "engine/values/DateTime.h"

class StaminaInfo {
  public:
#define StaminaInfo_SAVE_FIELDS(X) X(int64_t, value, -1) X(engine::DateTime, saveDateTime)
    STARHOLD_SAVE_FIELDS(StaminaInfo_SAVE_FIELDS)

    // A new record starts full; a running anchor grants what regenerated while the game was closed.
    void Init();
    // Grants the whole periods elapsed; answers the seconds spent in the current period (0 when none
    // runs).
    double OnUpdateStaminaChargeTime();
    // The one way stamina changes: costs keep or start the anchor, gains move or clear it.
    void AddValue(int32_t val, bool ignoreMax);
    void SaveTime(const engine::DateTime& time) {
        saveDateTime = time;
    }
};
