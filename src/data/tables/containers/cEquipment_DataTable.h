/*
 * Declares the row classes of six equipment sheets and their container. EquipmentType links
 * Equipment_Attribute, Equipment_Status and Equipment_CostumeMapping by a common column,
 * RarityType does so for Equipment_Rarity, Equipment_Attribute and Equipment_Lvup, and
 * EquipmentGroupType for Equipment_Slot and Equipment_Attribute. The rows are plain data; no
 * lookup or check across sheets happens here.
 */
#pragma once
// Equipment: slots, rarities, items, level steps, effects per level and weapon kinds.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cEquipment_Slot_COLUMNS(X)                                                                           \
    X(int32_t, SlotIDX) X(eEquipmentGroupType, EquipmentGroupType) X(std::string, EmptySlotImg)
// Three columns, so a data line is two tabs and three cells; an empty last cell still needs its
// tab, or the strict reader reports EmptySlotImg as missing.
STARHOLD_ROW(cEquipment_Slot)

#define cEquipment_Rarity_COLUMNS(X)                                                                         \
    X(eRarityType, RarityType) X(std::string, BackGroundImg) X(std::string, RarityImg)                       \
    X(std::string, ColorCode)
STARHOLD_ROW(cEquipment_Rarity)

#define cEquipment_Attribute_COLUMNS(X)                                                                      \
    X(eItemType, EquipmentType) X(eEquipmentGroupType, EquipmentGroupType) X(eRarityType, RarityType)        \
    X(int32_t, NameKey) X(int32_t, ExplainKey)
STARHOLD_ROW(cEquipment_Attribute)

#define cEquipment_Lvup_COLUMNS(X) X(eRarityType, RarityType) X(int32_t, Lv) X(int32_t, NeedCount)
STARHOLD_ROW(cEquipment_Lvup)

#define cEquipment_Status_COLUMNS(X)                                                                         \
    X(eItemType, EquipmentType) X(int32_t, Lv) X(eEffectType, Equip_EffectType) X(float, Equip_EffectValue)  \
    X(eEffectType, Retention_EffectType) X(float, Retention_EffectValue)
STARHOLD_ROW(cEquipment_Status)

#define cEquipment_CostumeMapping_COLUMNS(X)                                                                 \
    X(eItemType, EquipmentType) X(eCharacterAttackType, CharacterAttackType)
STARHOLD_ROW(cEquipment_CostumeMapping)

#define cEquipment_DataTable_SHEETS(S, C)                                                                    \
    S(C, Equipment_Slot) S(C, Equipment_Rarity) S(C, Equipment_Attribute) S(C, Equipment_Lvup)               \
    S(C, Equipment_Status) S(C, Equipment_CostumeMapping)
// clang-format on

class cEquipment_DataTable {
  public:
    // Container and sheet names also form the file path, as in
    // Equipment_DataTable/Equipment_Slot.tsv, so renaming either one moves the file.
    cEquipment_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Equipment_DataTable)

        // How far owned copies raise an item: the level reached and minus the copies spent.
        struct cEquipItemLevelUpData {
        // The fields mirror cCostumeLevelUpData, but the two are unrelated types and cannot be
        // assigned to each other.
        eItemType itemType = eItemType::IT_None;
        int32_t lv = 0;
        int32_t needCnt = 0;
        // Returns the object to its default state without allocating, so it can be called any
        // number of times before the next use.
        void Init() {
            itemType = eItemType::IT_None;
            lv = 0;
            needCnt = 0;
        }
    };
};

}  // namespace DLL_Datatables
