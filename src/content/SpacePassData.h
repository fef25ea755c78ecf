#pragma once
// One step of a space pass and which of its rewards were taken.
#include <cstdint>

#include "data/save/SaveFields.h"

class SpacePassData {
  public:
#define SpacePassData_SAVE_FIELDS(X) \
    X(int32_t, step) X(int32_t, needPoint) X(bool, isFreeTake, false) X(bool, isPaidTake, false)
    STARHOLD_SAVE_FIELDS(SpacePassData_SAVE_FIELDS)
};
