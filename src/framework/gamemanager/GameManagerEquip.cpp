// The equipment queries of the game manager: maximum levels and the equipment page's new marks.
#include <algorithm>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

// Builds the table on first use. While the tables are absent the map stays empty, so the answer is
// 0 and a later call tries again.
int32_t GameManager::GetEquipItemMaxLv(eRarityType rarity) {
    if (equipItemMaxLv_.empty()) {
        if (const TableManager* tables = TableManager::Instance()) {
            // Seeding with 0 gives a rarity without level rows a defined maximum; the max below
            // then makes row order irrelevant, so levels 1, 3, 2 yield 3.
            for (const auto& e : engine::EnumEntries<eRarityType>()) equipItemMaxLv_[e.value] = 0;
            for (const auto& row : tables->Equipment_DataTable.Equipment_Lvup)
                equipItemMaxLv_[row.RarityType] = std::max(equipItemMaxLv_[row.RarityType], row.Lv);
        }
    }
    auto found = equipItemMaxLv_.find(rarity);
    return found == equipItemMaxLv_.end() ? 0 : found->second;
}

// Collects groups in two passes: those with a possible level-up, then those whose best item is not
// equipped. Without equipment data the list is empty; without tables only the first pass counts.
std::vector<eEquipmentGroupType> GameManager::IsEquipItemNewMark() {
    std::vector<eEquipmentGroupType> groups;
    if (!enterLobby || !enterLobby->equipItems) return groups;
    EquipItemInfo& equip = *enterLobby->equipItems;
    for (const auto& e : engine::EnumEntries<eEquipmentGroupType>()) {
        if (e.value == eEquipmentGroupType::EGT_None) continue;
        if (equip.IsLevelUpPossible(e.value)) groups.push_back(e.value);
    }
    if (const TableManager* tables = TableManager::Instance()) {
        for (const auto& slot : tables->Equipment_DataTable.Equipment_Slot) {
            const eItemType best = equip.TheBestItem(slot.EquipmentGroupType);
            if (best == eItemType::IT_None || equip.IsEquiped(best)) continue;
            // A group may already be listed from the first pass or from an earlier slot row, and
            // it must appear once.
            if (std::find(groups.begin(), groups.end(), slot.EquipmentGroupType) == groups.end())
                groups.push_back(slot.EquipmentGroupType);
        }
    }
    return groups;
}

bool GameManager::IsCostumeItemNewMark() const {
    if (!enterLobby || !enterLobby->costume) return false;
    const auto& have = enterLobby->costume->haveCostumes;
    return std::any_of(have.begin(), have.end(),
                       [](const CostumeItemData& c) { return c.IsLevelUpPossible(); });
}
