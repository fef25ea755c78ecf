#pragma once
// The research bonuses of one battle (IngameData::PickSkillUpgradeData): per pick skill, the effect
// entries its research level gives. Built once at set-up from the save document's research record.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/values/DotNetMap.h"

class PickSkillUpgradeData {
  public:
    engine::DotNetMap<int32_t, std::vector<DLL_Datatables::cSkill_Passive>> passives;

    // Stores the entries of pSIdx at that research level; a pick skill already stored keeps its
    // entries (the first stored level wins).
    void SetPassiveData(int32_t pSIdx, int32_t upgradelv);
    // The sum of the stored entries of that effect type; 0 for a pick skill without entries.
    float GetPassiveValue(int32_t pSIdx, DLL_Datatables::eEffectType pT) const;
};
