#pragma once
// Queries of the drop-skill table.
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "data/tables/containers/cDropSkill_DataTable.h"
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

struct DropSkillRateOf {
    float operator()(const cDropSkill_Attribute& row) const { return static_cast<float>(row.DropRate); }
};

// The drop skills not yet held, weighted by DropRate.
struct RandDropGroupData : WeightedGroup<cDropSkill_Attribute, DropSkillRateOf> {};

RandDropGroupData GetDropSkillGroup(const cDropSkill_DataTable& table, std::span<const int32_t> heldSkillIDX);

// A DropSkill_Attribute row (the table's own) picked by DropRate among those whose SkillIDX is not
// held; nullptr when every row is held or the draw picks none, and the caller then drops nothing.
const cDropSkill_Attribute* ChooseDropSkill(const cDropSkill_DataTable& table,
                                            std::span<const int32_t> heldSkillIDX);
const cDropSkill_Attribute* ChooseDropSkill(const cDropSkill_DataTable& table,
                                            std::span<const int32_t> heldSkillIDX, float draw);

// A map keyed by SkillIDX, as the battle keeps its held drop skills.
template <typename M>
concept SkillKeyedMap = requires(const M& m) {
    { m.begin()->first } -> std::convertible_to<int32_t>;
};

template <SkillKeyedMap HeldMap>
const cDropSkill_Attribute* ChooseDropSkill(const cDropSkill_DataTable& table, const HeldMap& ignore) {
    std::vector<int32_t> held;
    for (const auto& entry : ignore) held.push_back(static_cast<int32_t>(entry.first));
    return ChooseDropSkill(table, std::span<const int32_t>(held));
}

}  // namespace DLL_Datatables
