#pragma once
// The research record of the save document.
#include "lobby/ResearchPickSkill.h"

class ResearchInfo {
  public:
    ResearchPickSkill pickSkill;
};
