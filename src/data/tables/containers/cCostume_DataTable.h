/*
 * Declares the row classes of five costume sheets and the container that holds one vector per
 * sheet. Costume_Attribute, Costume_Effect and Costume_Status share the CostumeType column, while
 * Costume_Attribute, Costume_Rarity and Costume_Lvup share RarityType. Nothing here enforces that
 * values match across sheets or are unique. The container also defines a small result type for
 * level-ups.
 */
#pragma once
// Costumes: looks, rarities, fixed rates, level steps and effects per level.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cCostume_Attribute_COLUMNS(X)                                                                        \
    X(eItemType, CostumeType) X(eCharacterAttackType, CharacterAttackType) X(eRarityType, RarityType)        \
    X(std::string, PrefabName) X(std::string, IconImage) X(int32_t, NameKey) X(int32_t, ExplainKey)          \
    X(int32_t, NeedPiece)
// Expands the column list above, which must be defined by this point. Its eight entries make
// ColumnCount 8, so the strict reader refuses a data line with seven or nine cells.
STARHOLD_ROW(cCostume_Attribute)

#define cCostume_Rarity_COLUMNS(X)                                                                           \
    X(eRarityType, RarityType) X(std::string, BackGroundImg) X(std::string, SmallBackGroundImg)              \
    X(std::string, RarityImg) X(std::string, ColorCode)
STARHOLD_ROW(cCostume_Rarity)

#define cCostume_Effect_COLUMNS(X)                                                                           \
    X(eItemType, CostumeType) X(float, ET_AttackRate_C) X(float, ET_AttackSpd_C) X(float, ET_ATKRange_C)
STARHOLD_ROW(cCostume_Effect)

#define cCostume_Lvup_COLUMNS(X) X(eRarityType, RarityType) X(int32_t, Lv) X(int32_t, NeedCount)
STARHOLD_ROW(cCostume_Lvup)

#define cCostume_Status_COLUMNS(X)                                                                           \
    X(eItemType, CostumeType) X(int32_t, Lv) X(eEffectType, Equip_EffectType) X(float, Equip_EffectValue)    \
    X(eEffectType, Retention_EffectType) X(float, Retention_EffectValue) X(int32_t, EquipSkillIDX)
STARHOLD_ROW(cCostume_Status)

#define cCostume_DataTable_SHEETS(S, C)                                                                      \
    S(C, Costume_Attribute) S(C, Costume_Rarity) S(C, Costume_Effect) S(C, Costume_Lvup)                     \
    S(C, Costume_Status)
// clang-format on

class cCostume_DataTable {
  public:
    // Becomes five vectors named after the sheets; the container argument is ignored by
    // STARHOLD_SHEET_FIELD.
    cCostume_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Costume_DataTable)

        // How far owned copies raise a costume: the level reached and minus the copies spent.
        struct cCostumeLevelUpData {
        // Names its start value, unlike row fields, which start at enum value 0 whatever that is
        // called.
        eItemType itemType = eItemType::IT_None;
        int32_t lv = 0;
        int32_t needCnt = 0;
        // Repeats the member initializers so that a reused object equals a new one; a field added
        // above needs its reset here too.
        void Init() {
            itemType = eItemType::IT_None;
            lv = 0;
            needCnt = 0;
        }
    };
};

}  // namespace DLL_Datatables
