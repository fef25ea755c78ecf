#pragma once
// How the battle's pick-skill widgets present a skill: its rows, whether it is a combine result, the
// highest level they show and the research level on its badge. Reads the tables and the save document.
#include <cstdint>

#include "data/tables/containers/cPickSkill_DataTable.h"

class PickSkillDisplay {
  public:
    // The one skill with two levels, and the level count of every other basic skill.
    static constexpr int32_t kTwoLevelSkill = 2030;
    static constexpr int32_t kBasicLastLv = 5;

    // The first attribute row of the skill, or none.
    static const DLL_Datatables::cPickSkill_Attribute* Attr(int32_t pickSkillIdx);
    // The level row (skill, level), or none.
    static const DLL_Datatables::cPickSkill_Lv* LvRow(int32_t pickSkillIdx, int32_t lv);
    // The first recipe that makes the skill, or none.
    static const DLL_Datatables::cPickSkill_Combine* RecipeOfResult(int32_t pickSkillIdx);
    // The first recipe whose main skill it is, or none.
    static const DLL_Datatables::cPickSkill_Combine* RecipeOfMain(int32_t pickSkillIdx);
    // The highest level shown: 1 for a combine result, 2 for the two-level skill, else 5.
    static int32_t LastLv(int32_t pickSkillIdx, bool isCombine);
    // The research level of the skill's own entry; 0 without one (or without a save document).
    static int32_t ResearchLv(int32_t pickSkillIdx);
    // A combine result's research level: that of the research row it evolves from; 0 without one.
    static int32_t CombineResearchLv(int32_t combineIdx);
};
