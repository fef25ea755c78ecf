/*
 * Caches each pick skill's upgrade rows once, then answers effect queries by summing them without
 * going back to the tables.
 */
#include "battle/state/PickSkillUpgradeData.h"

#include "data/tables/TableManager.h"
#include "data/tables/queries/ResearchPickSkill_DataTableQueries.h"

void PickSkillUpgradeData::SetPassiveData(int32_t pSIdx, int32_t upgradelv) {
    if (passives.ContainsKey(pSIdx)) return;
    const TableManager* tables = TableManager::Instance();
    // Nothing is stored without tables, so a later call can still fill this skill.
    if (!tables) return;
    passives.Add(pSIdx,
                 DLL_Datatables::GetUpgradePassives(tables->ResearchPickSkill_DataTable, pSIdx, upgradelv));
}

float PickSkillUpgradeData::GetPassiveValue(int32_t pSIdx, DLL_Datatables::eEffectType pT) const {
    const auto* rows = passives.Find(pSIdx);
    if (!rows) return 0.0f;
    float sum = 0.0f;
    for (const auto& row : *rows)
        if (row.EffectType == pT) sum += row.Value;
    return sum;
}
