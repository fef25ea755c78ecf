#pragma once
// Queries of the equipment and costume tables: how far owned copies raise an item.
#include <cstdint>

#include "data/tables/containers/cCostume_DataTable.h"
#include "data/tables/containers/cEquipment_DataTable.h"

namespace DLL_Datatables {

// From level curLv with curCnt copies, over the rarity's Equipment_Lvup rows: the level reached and
// minus the copies spent (the form of a cost); all zero when not one level is reached or curLv is at the
// rarity's highest level.
cEquipment_DataTable::cEquipItemLevelUpData GetMaxAchievableLvData(const cEquipment_DataTable& table,
                                                                   eRarityType rarity, eItemType itemType,
                                                                   int32_t curLv, int32_t curCnt);

// The same over Costume_Lvup.
cCostume_DataTable::cCostumeLevelUpData GetMaxAchievableLvData(const cCostume_DataTable& table,
                                                               eRarityType rarity, eItemType itemType,
                                                               int32_t curLv, int32_t curCnt);

}  // namespace DLL_Datatables
