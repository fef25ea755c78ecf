/*
 * Both overloads are a single keyed lookup that hands out a pointer into the table itself, so
 * edits through the mutable form are seen by later readers.
 */
#include "data/tables/queries/Tutorial_DataTableQueries.h"

namespace DLL_Datatables {

std::vector<cTutorial_DataTable::TutorialStepDataSet>* GetStepData(cTutorial_DataTable& table,
                                                                   eTutorialType tutoType) {
    return table.StepData.Find(tutoType);
}

const std::vector<cTutorial_DataTable::TutorialStepDataSet>* GetStepData(const cTutorial_DataTable& table,
                                                                         eTutorialType tutoType) {
    return table.StepData.Find(tutoType);
}

}  // namespace DLL_Datatables
