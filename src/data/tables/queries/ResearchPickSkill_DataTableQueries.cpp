/*
 * Turns a research level of a pick skill into passive entries. GetUpgradePassives reads the row
 * from the prebuilt upgradeLvData lookup and sends its non-zero pairs through AddUpgradeLevelData.
 */
#include "data/tables/queries/ResearchPickSkill_DataTableQueries.h"

#include "data/tables/queries/PassiveEntry.h"

namespace DLL_Datatables {

void AddUpgradeLevelData(const cResearchPickSkill_DataTable& /*table*/, std::vector<cSkill_Passive>& passives,
                         int32_t pickSkillIdx, eEffectType eT, float value) {
    passives.push_back(MakePassive(pickSkillIdx, eT, value));
}

std::vector<cSkill_Passive> GetUpgradePassives(const cResearchPickSkill_DataTable& table,
                                               int32_t pickSkillIdx, int32_t lv) {
    std::vector<cSkill_Passive> passives;
    const auto* levels = table.upgradeLvData.Find(pickSkillIdx);
    // Levels are zero-based positions, so a list of five rows accepts 0 to 4. The sign is tested
    // before the cast to an unsigned size.
    if (!levels || lv < 0 || static_cast<size_t>(lv) >= levels->size()) return passives;
    const cResearchPickSkill_LevelUp* row = (*levels)[static_cast<size_t>(lv)];
    if (!row) return passives;
    const std::pair<eEffectType, float> pairs[] = {
        {row->EffectType1, row->Value1}, {row->EffectType2, row->Value2}, {row->EffectType3, row->Value3},
        {row->EffectType4, row->Value4}, {row->EffectType5, row->Value5}, {row->EffectType6, row->Value6},
        {row->EffectType7, row->Value7}};
    // All entries of a skill carry the same PassiveIDX, so a consumer cannot tell the pairs apart
    // by that key alone.
    for (const auto& [effect, value] : pairs)
        if (value != 0.0f) AddUpgradeLevelData(table, passives, pickSkillIdx, effect, value);
    return passives;
}

}  // namespace DLL_Datatables
