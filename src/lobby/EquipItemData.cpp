/*
 * Decides whether one equipment entry can go up a level, from its rarity's maximum level and the
 * copies the matching level-up row asks for.
 */
#include "lobby/EquipItemData.h"

#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

bool EquipItemData::IsLevelUpPossible() const {
    if (itemType == eItemType::IT_None) return false;
    const TableManager* tables = TableManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (!tables || !gm) return false;
    if (lv >= gm->GetEquipItemMaxLv(rarity)) return false;
    for (const auto& row : tables->Equipment_DataTable.Equipment_Lvup)
        if (row.RarityType == rarity && row.Lv == lv) return cnt >= row.NeedCount;
    // No row for this rarity and level means no level-up.
    return false;
}
