#pragma once
// The pick-skill research entries of the save document.
#include <cstdint>
#include <vector>

#include "data/save/SaveFields.h"
#include "lobby/ResearchPickSkillInfo.h"

class ResearchPickSkill {
  public:
#define ResearchPickSkill_SAVE_FIELDS(X) X(std::vector<ResearchPickSkillInfo>, list)
    STARHOLD_SAVE_FIELDS(ResearchPickSkill_SAVE_FIELDS)

    // An entry at level 0 for every research row without one; entries of removed rows stay.
    void Init();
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
