#pragma once
// One pick skill's research level.
#include <cstdint>

#include "data/save/SaveFields.h"

class ResearchPickSkillInfo {
  public:
    // idx: the pick skill; lv: its research level, 0 when not researched.
#define ResearchPickSkillInfo_SAVE_FIELDS(X) X(int32_t, idx) X(int32_t, lv)
    STARHOLD_SAVE_FIELDS(ResearchPickSkillInfo_SAVE_FIELDS)
};
