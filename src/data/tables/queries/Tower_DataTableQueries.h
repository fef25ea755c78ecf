#pragma once
// Queries of the tower (ability) table, over the lookups the preparation step builds.
#include <cstdint>

#include "data/tables/containers/cTower_DataTable.h"

namespace DLL_Datatables {

// The ability's upgrade row at level lv; a level above the highest takes the last row. Nullptr for an
// unknown ability, a negative level or an empty list.
const cAbility_Upgrade* GetAbilityData(const cTower_DataTable& table, eAbilityType a, int32_t lv);

// The Lv of the ability's last upgrade row; 0 for an unknown ability.
int32_t GetAbilityMaxLv(const cTower_DataTable& table, eAbilityType a);

// The GoldMaxLv of the ability's first Ability_Attribute row; 0 without upgrade rows or attribute row.
int32_t GetGoldMaxLv(const cTower_DataTable& table, eAbilityType a);

// The ability's coin-upgrade row at level lv; a level above the ability's highest level, or past the end
// of a shorter coin list, takes the last coin row. Nullptr without a coin entry, for a negative level
// or an empty list.
const cAbility_CoinUpgrage* GetCoinLvData(const cTower_DataTable& table, eAbilityType a, int32_t lv);

}  // namespace DLL_Datatables
