#pragma once
// One effect entry built by code (research levels, building upgrades) in the same form as the
// passive rows of the skill table.
#include <cstdint>

#include "data/tables/cSkill_DataTable.h"

namespace DLL_Datatables {

inline cSkill_Passive MakePassive(int32_t passiveIdx, eEffectType effectType, float value) {
    cSkill_Passive entry;
    entry.PassiveIDX = passiveIdx;
    entry.EffectType = effectType;
    entry.Value = value;
    return entry;
}

}  // namespace DLL_Datatables
