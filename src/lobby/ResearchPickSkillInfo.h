#pragma once
// One pick skill's research level.
#include <cstdint>

class ResearchPickSkillInfo {
  public:
    int32_t idx = 0;  // pick-skill index
    int32_t lv = 0;   // research level
};
