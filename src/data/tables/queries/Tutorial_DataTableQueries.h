#pragma once
// Queries of the tutorial table, over the step lookup the preparation step builds.
#include <vector>

#include "data/tables/containers/cTutorial_DataTable.h"

namespace DLL_Datatables {

// The tutorial's step sets (the lookup's own list; position n holds step n), or nullptr when the sheet
// has no row of that type. The mutable form lets the step machine mark steps done.
std::vector<cTutorial_DataTable::TutorialStepDataSet>* GetStepData(cTutorial_DataTable& table,
                                                                   eTutorialType tutoType);
const std::vector<cTutorial_DataTable::TutorialStepDataSet>* GetStepData(const cTutorial_DataTable& table,
                                                                         eTutorialType tutoType);

}  // namespace DLL_Datatables
