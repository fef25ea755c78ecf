#pragma once
// One stat: its gold level, its coin level and the value at their sum.
#include <cstdint>

#include "data/save/SaveFields.h"

class LvInfo {
  public:
#define LvInfo_SAVE_FIELDS(X) X(int32_t, goldLv) X(int32_t, coinLv) X(float, value)
    STARHOLD_SAVE_FIELDS(LvInfo_SAVE_FIELDS)

    int32_t Lv() const {
        return goldLv + coinLv;
    }
    void CopyTo(const LvInfo& right) {
        goldLv = right.goldLv;
        coinLv = right.coinLv;
        value = right.value;
    }
};
