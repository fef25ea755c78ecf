#pragma once
// One effect entry built by code (research levels, building upgrades) in the same form as the
// passive rows of the skill table.
#include <cstdint>

#include "data/tables/containers/cSkill_DataTable.h"

namespace DLL_Datatables {

// Base of the PassiveIDX of the mining buildings' upgrade passives (+0 to +3), kept clear of the
// skill table's own keys.
inline constexpr int32_t kBuildPassiveIdx = 100000000;

inline cSkill_Passive MakePassive(int32_t passiveIdx, eEffectType effectType, float value) {
    cSkill_Passive entry;
    entry.PassiveIDX = passiveIdx;
    entry.EffectType = effectType;
    entry.Value = value;
    return entry;
}

}  // namespace DLL_Datatables
