#pragma once
// The battle state's operations on the enemies' shared passives, by their short names; the battle state
// (IngameData) serves them.
#include <cstdint>

#include "battle/IngameData.h"

namespace EnemyBattleCalls {

// Ends that shared passive now.
inline void RemoveMonsterPassive(int32_t passiveIdx) {
    IngameData::Instance()->RemoveMonsterPassive(passiveIdx);
}
inline float GetMonsterPassive(DLL_Datatables::eEffectType eT) {
    return IngameData::Instance()->GetMonsterPassive(eT);
}

}  // namespace EnemyBattleCalls
