/*
 * Turns the flat step list into a vector per tutorial type, indexed by step number, with fresh
 * IsStepEnd flags.
 */
#include "data/tables/containers/cTutorial_DataTable.h"

#include <algorithm>

namespace DLL_Datatables {

void cTutorial_DataTable::OnOptimize() {
    engine::DotNetMap<eTutorialType, std::vector<const cTutorialStepList*>> byType;
    for (const auto& row : TutorialStepList) byType[row.TutorialType].push_back(&row);

    StepData.Clear();
    for (const auto& [type, rows] : byType) {
        // Starting at -1 gives a type with only negative steps an empty vector.
        int32_t maxStep = -1;
        for (const auto* row : rows) maxStep = std::max(maxStep, row->StepIdx);
        // Steps 0, 0 and 2 give three sets, with set 1 empty; widening first keeps the + 1 from
        // overflowing.
        std::vector<TutorialStepDataSet> sets(static_cast<std::size_t>(static_cast<int64_t>(maxStep) + 1));
        for (std::size_t i = 0; i < sets.size(); ++i) sets[i].StepIdx = static_cast<int32_t>(i);
        // Rows of a negative step number belong to no set.
        for (const auto* row : rows)
            if (row->StepIdx >= 0) sets[static_cast<std::size_t>(row->StepIdx)].Datas.push_back(row);
        StepData.Add(type, std::move(sets));
    }
}

}  // namespace DLL_Datatables
