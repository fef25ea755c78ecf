#pragma once
// Queries of the pattern table.
#include <cstdint>

#include "data/tables/containers/cPattern_DataTable.h"

namespace DLL_Datatables {

// The SpawnPointIDX of one row of the spawn-point group, drawn uniformly from the gameplay stream (a
// group of one row draws nothing). A group without rows is a table error: logged, and spawn point 0.
int32_t GetRandomSpawnPointIDX(const cPattern_DataTable& table, int32_t spawnGroupIDX);

}  // namespace DLL_Datatables
