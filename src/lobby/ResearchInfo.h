#pragma once
// The research record of the save document.
#include "data/save/SaveFields.h"
#include "lobby/ResearchPickSkill.h"

class ResearchInfo {
  public:
#define ResearchInfo_SAVE_FIELDS(X) X(ResearchPickSkill, pickSkill)
    STARHOLD_SAVE_FIELDS(ResearchInfo_SAVE_FIELDS)

    void Init() {
        pickSkill.Init();
    }
};
