#pragma once
// The pick-skill research entries of the save document.
#include <cstdint>
#include <vector>

#include "lobby/ResearchPickSkillInfo.h"

class ResearchPickSkill {
  public:
    std::vector<ResearchPickSkillInfo> list;

    // The entry of pickIdx gains plus levels; nothing when there is no such entry.
    void SetUpgrade(int32_t pickIdx, int32_t plus) {
        for (auto& info : list) {
            if (info.idx == pickIdx) {
                info.lv += plus;
                return;
            }
        }
    }
};
