/*
 * Builds the two ability lookups as pointers into the sheets and throws on data that cannot be
 * indexed.
 */
#include "data/tables/containers/cTower_DataTable.h"

namespace DLL_Datatables {

void cTower_DataTable::OnOptimize() {
    engine::DotNetMap<eAbilityType, std::vector<const cAbility_Upgrade*>> grouped;
    // Sheet order decides position, so each type's rows must be listed by rising level.
    for (const auto& row : Ability_Upgrade) grouped[row.AbilityType].push_back(&row);
    std::vector<std::pair<eAbilityType, std::vector<const cAbility_Upgrade*>>> groups;
    groups.reserve(grouped.Count());
    for (auto& [type, rows] : grouped) groups.emplace_back(type, std::move(rows));
    SetAbilityGroups(std::move(groups));

    engine::DotNetMap<int32_t, std::vector<const cAbility_CoinUpgrage*>> coinRows;
    for (const auto& row : Ability_CoinUpgrage) coinRows[row.CoinUpgradeIDX].push_back(&row);
    DicCoinUpgrade.Clear();
    for (const auto& attribute : Ability_Attribute) {
        // An ability whose CoinUpgradeIDX has no rows still gets an entry, with an empty list.
        const auto* rows = coinRows.Find(attribute.CoinUpgradeIDX);
        // The list is copied because abilities may share a CoinUpgradeIDX: if two hold 5, a move
        // would leave the second with nothing.
        if (!DicCoinUpgrade.Add(attribute.AbilityType,
                                rows ? *rows : std::vector<const cAbility_CoinUpgrage*>{}))
            throw TablePrepareError("Ability_Attribute holds a second row of ability type " +
                                    engine::EnumName(attribute.AbilityType) + ".");
    }
}

void cTower_DataTable::SetAbilityGroups(
    std::vector<std::pair<eAbilityType, std::vector<const cAbility_Upgrade*>>> groups) {
    DicAbility.Clear();
    for (auto& [type, rows] : groups) {
        // OnOptimize makes a group only when it appends a row, so this catches empty groups passed
        // in directly.
        if (rows.empty()) throw TablePrepareError("Rarity Group By Piece, RowCount 0.");
        if (!DicAbility.Add(type, std::move(rows)))
            throw TablePrepareError("Ability_Upgrade holds two groups of ability type " +
                                    engine::EnumName(type) + ".");
    }
}

}  // namespace DLL_Datatables
