#pragma once
// The abilities: categories, attributes, gold levels and in-battle coin levels.
#include <utility>
#include <vector>

#include "data/tables/TableRows.h"
#include "engine/values/DotNetMap.h"

namespace DLL_Datatables {

// clang-format off
#define cAbility_Category_COLUMNS(X) X(eAbilityCategoryType, AbilityCategoryType) X(int32_t, NameKey)
STARHOLD_ROW(cAbility_Category)

#define cAbility_Attribute_COLUMNS(X)                                                                        \
    X(eAbilityType, AbilityType) X(eAbilityCategoryType, AbilityCategoryType)                                \
    X(eOpenConditionType, OpenConditionType) X(std::string, OpenConditionPurpose)                            \
    X(int32_t, OpenConditionValue) X(int32_t, NameKey) X(int32_t, ExplainKey) X(int32_t, DisplayString)      \
    X(int32_t, OrderID) X(int32_t, GoldMaxLv) X(int32_t, CoinUpgradeIDX) X(std::string, IconName)
STARHOLD_ROW(cAbility_Attribute)

#define cAbility_Upgrade_COLUMNS(X)                                                                          \
    X(eAbilityType, AbilityType) X(int32_t, Lv) X(float, Value) X(int32_t, NeedGold)
STARHOLD_ROW(cAbility_Upgrade)

#define cAbility_CoinUpgrage_COLUMNS(X) X(int32_t, CoinUpgradeIDX) X(int32_t, Lv) X(int32_t, NeedCoint)
STARHOLD_ROW(cAbility_CoinUpgrage)

#define cTower_DataTable_SHEETS(S, C)                                                                        \
    S(C, Ability_Category) S(C, Ability_Attribute) S(C, Ability_Upgrade) S(C, Ability_CoinUpgrage)
// clang-format on

class cTower_DataTable {
  public:
    cTower_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Tower_DataTable)

        // Ability type to its upgrade rows (position = level) and to its coin-upgrade rows (position =
        // level).
        engine::DotNetMap<eAbilityType, std::vector<const cAbility_Upgrade*>> DicAbility;
    engine::DotNetMap<eAbilityType, std::vector<const cAbility_CoinUpgrage*>> DicCoinUpgrade;

    // Throws TablePrepareError on an empty ability group or a second Ability_Attribute row of a type.
    void OnOptimize();
    // Fills DicAbility from groups already formed; an empty group stops the preparation.
    void SetAbilityGroups(std::vector<std::pair<eAbilityType, std::vector<const cAbility_Upgrade*>>> groups);
};

}  // namespace DLL_Datatables
