/*
 * Chooses a spawn point at random from the rows of one group, gathering the matches first so that
 * each has an equal chance.
 */
#include "data/tables/queries/Pattern_DataTableQueries.h"

#include <vector>

#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"

namespace DLL_Datatables {

int32_t GetRandomSpawnPointIDX(const cPattern_DataTable& table, int32_t spawnGroupIDX) {
    std::vector<const cSpawnPoint_Group*> rows;
    for (const auto& row : table.SpawnPoint_Group)
        if (row.SpawnPointGroupIDX == spawnGroupIDX) rows.push_back(&row);
    if (rows.empty()) {
        engine::Debug::LogError(engine::Format("SpawnPoint_Group {0} has no rows", spawnGroupIDX));
        return 0;
    }
    if (rows.size() == 1) return rows[0]->SpawnPointIDX;
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound: three rows give 0, 1 or 2.
    int k = engine::Random::Gameplay().Range(0, static_cast<int>(rows.size()));
    return rows[static_cast<size_t>(k)]->SpawnPointIDX;
}

}  // namespace DLL_Datatables
