#include "battle/scenes/BattleScenes.h"

#include <gtest/gtest.h>

#include "data/tables/TableManager.h"

using namespace DLL_Datatables;

namespace {

// The shipped dungeon rows cannot see the scenes: each dungeon names a scene the game builds, and every
// spawn point its waves' pattern rows may draw is a group of that scene.
TEST(DungeonScenes, EverySpawnPointOfADungeonIsAGroupOfItsScene) {
    TableManager::ResetInstance();
    const TableManager* t = TableManager::Instance();
    ASSERT_NE(t, nullptr) << TableManager::LastLoadError();
    ASSERT_EQ(t->Dungeon_DataTable.Dungeon_Attribute.size(), DungeonSceneNames().size());
    for (const auto& dungeon : t->Dungeon_DataTable.Dungeon_Attribute) {
        const int32_t groups = DungeonSceneSpawnGroupCount(dungeon.SceneName);
        ASSERT_GT(groups, 0) << dungeon.SceneName;
        int32_t rows = 0;
        for (const auto& wave : t->Dungeon_DataTable.Dungeon_Wave) {
            if (wave.DungeonGroupType != dungeon.DungeonGroupType) continue;
            for (const auto& p : t->Pattern_DataTable.Pattern_Group) {
                if (p.PatternGroupIDX != wave.PatternGroupIDX) continue;
                ++rows;
                for (const auto& s : t->Pattern_DataTable.SpawnPoint_Group) {
                    if (s.SpawnPointGroupIDX != p.SpawnPointGroupIDX) continue;
                    EXPECT_LT(s.SpawnPointIDX, groups) << dungeon.SceneName << " wave " << wave.Wave;
                }
            }
        }
        EXPECT_GT(rows, 0) << dungeon.SceneName << " spawns nothing";
    }
    TableManager::ResetInstance();
}

}  // namespace
