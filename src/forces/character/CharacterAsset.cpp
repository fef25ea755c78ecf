#include "forces/character/CharacterAsset.h"

#include <algorithm>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEquipmentGroupType;
using DLL_Datatables::eItemType;
using DLL_Datatables::eRarityType;

void CharacterAsset::Init() {
    if (weaponType == eCharacterAttackType::CAT_None) OnChangeData();
}

void CharacterAsset::OnChangeData() {
    const EquipItemData* weapon = nullptr;
    const auto& doc = GameManager::Instance()->enterLobby;
    if (doc && doc->equipItems) {
        const auto& slots = doc->equipItems->equipItemSlots;
        auto it = std::find_if(slots.begin(), slots.end(), [](const EquipItemData& s) {
            return s.slotType == eEquipmentGroupType::EGT_Weapon;
        });
        if (it != slots.end()) weapon = &*it;
    }

    weaponRarity = weapon ? weapon->rarity : eRarityType::RT_1;
    if (weaponRarity == eRarityType::RT_None) weaponRarity = eRarityType::RT_1;

    weaponType = eCharacterAttackType::CAT_Gatling;
    if (!weapon || weapon->itemType == eItemType::IT_None) return;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->Equipment_DataTable.Equipment_CostumeMapping) {
        if (row.EquipmentType != weapon->itemType) continue;
        weaponType = row.CharacterAttackType;
        return;
    }
}

void CharacterAsset::InitAsset() {
    weaponType = eCharacterAttackType::CAT_None;
    weaponRarity = eRarityType::RT_None;
}
