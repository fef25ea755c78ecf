/*
 * Declares the monster row and the group row and puts both sheets in one container. A MonsterGroup
 * row is just a pair, so a group of three monsters takes three rows with the same MonsterGroupIDX,
 * each naming a MonsterIDX to look up in Monster.
 */
#pragma once
// Enemy kinds with their stats, rewards and looks, and the groups waves draw them from.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cMonster_COLUMNS(X)                                                                                  \
    X(int32_t, MonsterIDX) X(eMonsterType, MonsterType) X(eAttackType, AttackType) X(float, AT_ATK)          \
    X(float, AT_ATKSpd) X(float, AT_ATKRange) X(float, AT_CriRate) X(float, AT_CriDmg) X(float, AT_HP)       \
    X(float, AT_DEF) X(float, AT_DMGReduceRate) X(float, AT_MoveSPD) X(float, MoveAni) X(float, Scale)       \
    X(float, Exp) X(float, Coin) X(float, GoldChance) X(float, Gold) X(std::string, PrefabName)              \
    X(std::string, ImageName) X(std::string, HP_Color) X(bool, IsRevival) X(float, V1)
// HP_Color stays a string here, so turning it into a colour is left to the code that reads the
// row.
STARHOLD_ROW(cMonster)

#define cMonsterGroup_COLUMNS(X) X(int32_t, MonsterGroupIDX) X(int32_t, MonsterIDX)
STARHOLD_ROW(cMonsterGroup)

#define cMonster_DataTable_SHEETS(S, C) S(C, Monster) S(C, MonsterGroup)
// clang-format on

class cMonster_DataTable {
  public:
    cMonster_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Monster_DataTable)
};

}  // namespace DLL_Datatables
