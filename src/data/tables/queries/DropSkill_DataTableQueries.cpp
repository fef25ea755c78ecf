/*
 * Picks a drop skill by weight among those the player does not hold. Both ChooseDropSkill
 * overloads build a fresh group through GetDropSkillGroup and return its choice, so nothing is
 * remembered between calls.
 */
#include "data/tables/queries/DropSkill_DataTableQueries.h"

#include <algorithm>

namespace DLL_Datatables {

RandDropGroupData GetDropSkillGroup(const cDropSkill_DataTable& table,
                                    std::span<const int32_t> heldSkillIDX) {
    RandDropGroupData group;
    for (const auto& row : table.DropSkill_Attribute) {
        // A held row adds no weight: with rates 10, 30 and 60 and the last one held, the other two
        // compete at 10 to 30.
        if (std::find(heldSkillIDX.begin(), heldSkillIDX.end(), row.SkillIDX) != heldSkillIDX.end()) continue;
        group.Add(&row);
    }
    return group;
}

const cDropSkill_Attribute* ChooseDropSkill(const cDropSkill_DataTable& table,
                                            std::span<const int32_t> heldSkillIDX) {
    return GetDropSkillGroup(table, heldSkillIDX).Choose();
}

const cDropSkill_Attribute* ChooseDropSkill(const cDropSkill_DataTable& table,
                                            std::span<const int32_t> heldSkillIDX, float draw) {
    return GetDropSkillGroup(table, heldSkillIDX).Choose(draw);
}

}  // namespace DLL_Datatables
