// The pick skills a level-up may offer.
#include <algorithm>

#include "battle/IngameData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/PickSkill_DataTableQueries.h"
#include "forces/character/CharacterAsset.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::cPickSkill_Attribute;
using DLL_Datatables::cPickSkill_Combine;
using DLL_Datatables::ePickSkillType;

namespace {

bool OwnsAny(const std::vector<TowerInfo::AttrRow>& owned, int32_t pickSkillIdx) {
    return std::any_of(owned.begin(), owned.end(),
                       [&](const TowerInfo::AttrRow& a) { return a && a->PickSkillIDX == pickSkillIdx; });
}

// With the kind's slots full, only skills already held of that kind can still gain levels.
void DropNewWhenFull(std::vector<const cPickSkill_Attribute*>& list, const TowerInfo& tower,
                     ePickSkillType kind) {
    if (tower.GetRemainSlotCnt(kind) > 0) return;
    const auto owned = tower.GetCurrentPickSkillList(kind);
    std::erase_if(list, [&](const cPickSkill_Attribute* a) {
        return a->PickSkillType == kind && !OwnsAny(owned, a->PickSkillIDX);
    });
}

}  // namespace

// Filters run before the combine pass, so a completed result is offered even with the weapon slots
// full: it takes its main skill's slot.
std::vector<const cPickSkill_Attribute*> GameManager::GetPickSkillList() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return {};
    const auto& pick = tables->PickSkill_DataTable;
    IngameData* battle = IngameData::Instance();
    const TowerInfo& tower = battle->towerInfo;

    std::vector<const cPickSkill_Attribute*> list = DLL_Datatables::GetBasicPickSkillList(
        pick, CharacterAsset::weaponType, battle->GetPickSkillGroupIdx());

    const auto maxed = tower.GetMaxLvPickSkillList();
    std::erase_if(list, [&](const cPickSkill_Attribute* a) { return OwnsAny(maxed, a->PickSkillIDX); });

    DropNewWhenFull(list, tower, ePickSkillType::PST_Weapon);
    DropNewWhenFull(list, tower, ePickSkillType::PST_Parts);

    // Only the first recipe naming a skill counts, as main and as result alike.
    auto firstRecipe = [&](auto match) -> const cPickSkill_Combine* {
        for (const auto& c : pick.PickSkill_Combine)
            if (match(c)) return &c;
        return nullptr;
    };
    for (const auto& [idx, info] : tower.dicSkills) {
        if (!info || !info->data || !info->data->pickAttr) continue;
        if (info->data->pickAttr->PickSkillType != ePickSkillType::PST_Weapon) continue;
        const int32_t skillIdx = idx;
        if (info->data->attribute && info->data->attribute->IsCombineSkill) {
            // A combined main never comes back, though it is a plain member of the group.
            if (const auto* recipe = firstRecipe(
                    [&](const cPickSkill_Combine& c) { return c.CombinePickSkill_IDX == skillIdx; })) {
                const int32_t main = recipe->MainPickSkill_IDX;
                std::erase_if(list, [&](const cPickSkill_Attribute* a) { return a->PickSkillIDX == main; });
            }
            continue;
        }
        const auto* recipe =
            firstRecipe([&](const cPickSkill_Combine& c) { return c.MainPickSkill_IDX == skillIdx; });
        if (!recipe || info->pickSkillLv < recipe->MainPickSkill_Lv) continue;
        const TowerInfo::InfoPtr* sub = tower.dicSkills.Find(recipe->SubPickSkill_IDX);
        if (!sub || !*sub || (*sub)->pickSkillLv < recipe->SubPickSkill_Lv) continue;
        const int32_t result = recipe->CombinePickSkill_IDX;
        const auto row =
            std::find_if(pick.PickSkill_Attribute.begin(), pick.PickSkill_Attribute.end(),
                         [&](const cPickSkill_Attribute& a) { return a.PickSkillIDX == result; });
        if (row != pick.PickSkill_Attribute.end()) list.push_back(&*row);
    }
    return list;
}
