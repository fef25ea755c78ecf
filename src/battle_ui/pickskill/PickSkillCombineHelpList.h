#pragma once
// One recipe row of the combine help: main skill (at its top), sub skill (at level 1) and the result.
#include <vector>

#include "data/tables/containers/cPickSkill_DataTable.h"
#include "engine/core/Engine.h"

class PickSkillIcon;
class PickSkillLvList;

class PickSkillCombineHelpList : public engine::Component {
  public:
    // Main, sub, result.
    std::vector<engine::Ref<PickSkillIcon>> icons;
    std::vector<engine::Ref<PickSkillLvList>> lvList;

    void InitList(const DLL_Datatables::cPickSkill_Combine& combine);
};
