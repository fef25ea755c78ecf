#pragma once
// The tutorial scripts, step by step.
#include <utility>
#include <vector>

#include "data/tables/TableRows.h"
#include "engine/values/DotNetMap.h"

namespace DLL_Datatables {

// clang-format off
#define cTutorialStepList_COLUMNS(X)                                                                         \
    X(eTutorialType, TutorialType) X(int32_t, StepIdx) X(eTutorialActionType, TutorialActionType)            \
    X(eTotorialActionTargetType, TotorialActionTargetType) X(float, V1) X(float, V2) X(float, V3)            \
    X(int32_t, ExplainKey) X(eTutoriaEndCallbackType, TutoriaEndCallbackType) X(std::string, AddEffect)
STARHOLD_ROW(cTutorialStepList)

#define cTutorial_DataTable_SHEETS(S, C) S(C, TutorialStepList)
// clang-format on

class cTutorial_DataTable {
  public:
    cTutorial_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Tutorial_DataTable)

        // One step of a tutorial: the rows of that step number in sheet order.
        struct TutorialStepDataSet {
        int32_t StepIdx = 0;
        std::vector<const cTutorialStepList*> Datas;
        // Set by the tutorial step machine when the step is done; cleared by every preparation.
        bool IsStepEnd = false;
    };

    // Tutorial type to its step sets, set n holding step n (an unused step number has an empty set).
    engine::DotNetMap<eTutorialType, std::vector<TutorialStepDataSet>> StepData;

    void OnOptimize();
};

}  // namespace DLL_Datatables
