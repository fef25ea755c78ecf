#pragma once
// Queries of the pick-skill table: the basic cards of a group, the card draw and the tower's EXP.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

struct PickSkillRateOf {
    float operator()(const cPickSkill_Attribute& row) const { return row.Rate; }
};

// The candidates of one card draw, weighted by Rate.
struct RandSkillGroupData : WeightedGroup<cPickSkill_Attribute, PickSkillRateOf> {};

// The group's basic pick skills usable with the weapon (the table's own rows, in the group's order; a
// skill listed twice appears twice): combine results are left out, and so are rows of another weapon
// (CAT_None serves every weapon). A group row without a PickSkill_Attribute row is logged and skipped.
std::vector<const cPickSkill_Attribute*> GetBasicPickSkillList(const cPickSkill_DataTable& table,
                                                               eCharacterAttackType atkType, int32_t group);

// The cards to offer. With fewer than 4 candidates: a new list of them, each PickSkillIDX once, the
// caller's list untouched. Otherwise up to three draws by Rate, each removing every candidate of the
// drawn PickSkillIDX from the caller's list; a draw that picks none adds nothing.
std::vector<const cPickSkill_Attribute*> ChooseSkill(
    const cPickSkill_DataTable& table, std::vector<const cPickSkill_Attribute*>& selectPossibleList);

// The EXP still missing from level curLv with curExp to level destLv; 0 when no row reaches destLv.
float GetNeedEXP(const cPickSkill_DataTable& table, int32_t curLv, float curExp, int32_t destLv);

}  // namespace DLL_Datatables
