#pragma once
// The research rows and the save document's research entries the research screens look up.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cResearchPickSkill_DataTable.h"

class ResearchPickSkillInfo;

namespace research {

// The save document's entry of that pick skill, or null.
ResearchPickSkillInfo* Entry(int32_t pickIdx);
// The pick skill's attribute row, or null.
const DLL_Datatables::cPickSkill_Attribute* PickAttribute(int32_t pickIdx);
// The upgrade row of that level, or null.
const DLL_Datatables::cResearchPickSkill_Upgrade* UpgradeRow(int32_t lv);
// The largest SkillLV of the upgrade rows (0 without rows).
int32_t MaxLevel();
// The pick skill's perk rows in table order.
std::vector<const DLL_Datatables::cResearchPickSkill_Display*> DisplayRows(int32_t pickIdx);
// The perk row of (pick skill, level), or null.
const DLL_Datatables::cResearchPickSkill_Display* DisplayRow(int32_t pickIdx, int32_t lv);

}  // namespace research
