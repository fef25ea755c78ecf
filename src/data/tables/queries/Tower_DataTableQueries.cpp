/*
 * Reads ability rows from the tower table's lookups, treating a level as a direct index into the
 * row list. Both row queries share one clamping helper and take their ceiling from the upgrade
 * list, so even coin rows are capped by the ability's highest upgrade level.
 */
#include "data/tables/queries/Tower_DataTableQueries.h"

#include <vector>

namespace DLL_Datatables {

namespace {

template <typename Row>
const Row* AtLevel(const std::vector<const Row*>& rows, int32_t lv, int32_t maxLv) {
    if (rows.empty()) return nullptr;
    // For an ability without upgrade rows maxLv is 0, so level 1 already takes the last row while
    // level 0 takes the first.
    if (lv > maxLv) return rows.back();
    if (lv < 0) return nullptr;
    if (static_cast<size_t>(lv) >= rows.size()) return rows.back();
    return rows[static_cast<size_t>(lv)];
}

}  // namespace

int32_t GetAbilityMaxLv(const cTower_DataTable& table, eAbilityType a) {
    const auto* rows = table.DicAbility.Find(a);
    if (!rows || rows->empty() || !rows->back()) return 0;
    return rows->back()->Lv;
}

const cAbility_Upgrade* GetAbilityData(const cTower_DataTable& table, eAbilityType a, int32_t lv) {
    const auto* rows = table.DicAbility.Find(a);
    if (!rows) return nullptr;
    return AtLevel(*rows, lv, GetAbilityMaxLv(table, a));
}

int32_t GetGoldMaxLv(const cTower_DataTable& table, eAbilityType a) {
    if (!table.DicAbility.ContainsKey(a)) return 0;
    for (const auto& row : table.Ability_Attribute)
        if (row.AbilityType == a) return row.GoldMaxLv;
    return 0;
}

const cAbility_CoinUpgrage* GetCoinLvData(const cTower_DataTable& table, eAbilityType a, int32_t lv) {
    const auto* rows = table.DicCoinUpgrade.Find(a);
    if (!rows) return nullptr;
    return AtLevel(*rows, lv, GetAbilityMaxLv(table, a));
}

}  // namespace DLL_Datatables
