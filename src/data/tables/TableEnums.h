#pragma once
// The enums that table columns use, with their value names and numbers.
#include "engine/Enum.h"

namespace DLL_Datatables {

#define eAbilityType_LIST(X)                                                                            \
    X(AT_None, 0) X(AT_ATK, 1) X(AT_ATKSpd, 2) X(AT_ATKRange, 3) X(AT_DmgPerRange, 4) X(AT_CriRate, 5) \
    X(AT_CriDmg, 6) X(AT_SuperCriRate, 7) X(AT_SuperCriDamage, 8) X(AT_HP, 100) X(AT_HPRegen, 101)     \
    X(AT_DEF, 102) X(AT_DMGReduceRate, 103) X(AT_Dodge, 104) X(AT_MP, 200) X(AT_MPRegen, 201)          \
    X(AT_WavePerCoinRate, 202) X(AT_KillPerCoinRate, 203) X(AT_MoveSPD, 300) X(AT_MonEXP, 400)         \
    X(AT_MonGold, 401) X(AT_MonCoin, 402)
STARHOLD_ENUM(eAbilityType, eAbilityType_LIST)

}  // namespace DLL_Datatables
