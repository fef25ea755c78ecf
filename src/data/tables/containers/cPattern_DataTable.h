/*
 * Ties each spawn entry to where and what to spawn: SpawnPointGroupIDX leads to rows of
 * SpawnPoint_Group, and MonsterGroupIDX to the group rows declared with the monsters. A group is
 * the set of rows sharing its index, so a lookup by that index has to expect several rows.
 */
#pragma once
// Spawn patterns of the waves and the spawn-point groups.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cPattern_Group_COLUMNS(X)                                                                            \
    X(int32_t, PatternGroupIDX) X(int32_t, Order) X(float, Time) X(int32_t, SpawnPointGroupIDX)              \
    X(int32_t, MonsterGroupIDX) X(int32_t, SpawnCount) X(int32_t, RotationCount)                             \
    X(float, RotationDelayTimeSec)
STARHOLD_ROW(cPattern_Group)

#define cSpawnPoint_Group_COLUMNS(X) X(int32_t, SpawnPointGroupIDX) X(int32_t, SpawnPointIDX)
STARHOLD_ROW(cSpawnPoint_Group)

#define cPattern_DataTable_SHEETS(S, C) S(C, Pattern_Group) S(C, SpawnPoint_Group)
// clang-format on

class cPattern_DataTable {
  public:
    cPattern_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Pattern_DataTable)
};

}  // namespace DLL_Datatables
