/*
 * Supplies the pick-skill cards and the tower's experience costs. GetBasicPickSkillList builds a
 * pool from a group, and ChooseSkill draws the offer from a pool of such rows, shrinking a large
 * one as it goes. The pointers in both lists refer to rows owned elsewhere, so those rows must
 * outlive the lists. GetNeedEXP is independent of the two.
 */
#include "data/tables/queries/PickSkill_DataTableQueries.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/values/Format.h"

namespace DLL_Datatables {

std::vector<const cPickSkill_Attribute*> GetBasicPickSkillList(const cPickSkill_DataTable& table,
                                                               eCharacterAttackType atkType, int32_t group) {
    // A skill counts as a combine result if any PickSkill_Combine row produces it, whatever group
    // is being read.
    auto isCombineResult = [&](int32_t pickSkillIdx) {
        return std::any_of(
            table.PickSkill_Combine.begin(), table.PickSkill_Combine.end(),
            [&](const cPickSkill_Combine& c) { return c.CombinePickSkill_IDX == pickSkillIdx; });
    };
    std::vector<const cPickSkill_Attribute*> result;
    for (const auto& member : table.PickSkill_Group) {
        if (member.PickSkillGroupIDX != group) continue;
        auto attribute = std::find_if(
            table.PickSkill_Attribute.begin(), table.PickSkill_Attribute.end(),
            [&](const cPickSkill_Attribute& a) { return a.PickSkillIDX == member.PickSkillIDX; });
        if (attribute == table.PickSkill_Attribute.end()) {
            engine::Debug::LogError(
                engine::Format("PickSkill_Group {0}: pick skill {1} has no PickSkill_Attribute row", group,
                               member.PickSkillIDX));
            continue;
        }
        if (isCombineResult(attribute->PickSkillIDX)) continue;
        result.push_back(&*attribute);
    }
    std::erase_if(result, [&](const cPickSkill_Attribute* a) {
        return a->CharacterAttackType != eCharacterAttackType::CAT_None && a->CharacterAttackType != atkType;
    });
    return result;
}

std::vector<const cPickSkill_Attribute*> ChooseSkill(
    const cPickSkill_DataTable& /*table*/, std::vector<const cPickSkill_Attribute*>& selectPossibleList) {
    constexpr size_t kCards = 3;
    std::vector<const cPickSkill_Attribute*> result;
    // The size includes null and repeated entries, so a pool of four with one null still goes
    // through the weighted draws below.
    if (selectPossibleList.size() <= kCards) {
        // A copy, so the offer never aliases the caller's pool, and one card per pick skill.
        for (const auto* candidate : selectPossibleList) {
            if (!candidate) continue;
            bool seen = std::any_of(result.begin(), result.end(), [&](const cPickSkill_Attribute* r) {
                return r->PickSkillIDX == candidate->PickSkillIDX;
            });
            if (!seen) result.push_back(candidate);
        }
        return result;
    }
    for (size_t draw = 0; draw < kCards; ++draw) {
        if (selectPossibleList.empty()) break;
        // The group is rebuilt for each card so that the weight of skills already drawn no longer
        // counts.
        RandSkillGroupData group;
        for (const auto* candidate : selectPossibleList)
            if (candidate) group.Add(candidate);
        const cPickSkill_Attribute* pick = group.Choose();
        // The pool is unchanged after a draw without a pick, so the next round tries again with
        // the same candidates.
        if (!pick) continue;
        result.push_back(pick);
        const int32_t picked = pick->PickSkillIDX;
        // Repeats leave together, which keeps the cards distinct but can shorten the offer: four
        // entries of one skill give at most one card.
        std::erase_if(selectPossibleList,
                      [&](const cPickSkill_Attribute* c) { return c && c->PickSkillIDX == picked; });
    }
    return result;
}

float GetNeedEXP(const cPickSkill_DataTable& table, int32_t curLv, float curExp, int32_t destLv) {
    float sum = 0.0f;
    // With levels 1 and 2 needing 10 and 20, going from level 1 with 4 EXP to level 3 gives 10 +
    // 20 - 4 = 26. Rows must ascend by TowerLv, since the sum is returned as soon as the row
    // before destLv is met. A destLv at or below curLv matches no counted row and gives 0.
    for (const auto& row : table.PickSkill_TowerLv) {
        if (row.TowerLv < curLv) continue;
        sum += static_cast<float>(row.NeedExp);
        if (row.TowerLv + 1 == destLv) return sum - curExp;
    }
    return 0.0f;
}

}  // namespace DLL_Datatables
