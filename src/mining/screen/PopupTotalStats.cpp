/*
 * Each InitStats call rebuilds the list: the old rows are destroyed, then every displayed effect
 * gets a row in table order with its current passive value.
 */
#include "mining/screen/PopupTotalStats.h"

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "mining/screen/ConstructionExplainList.h"
#include "mining/screen/MiningScreen.h"

void PopupTotalStats::InitStats() {
    for (const auto& row : rows)
        if (row) engine::Destroy(row->gameObject());
    rows.clear();
    const TableManager* tables = TableManager::Instance();
    if (!tables || !grid) return;
    GameManager* gm = GameManager::Instance();
    for (const auto& display : tables->MiningBuilding_DataTable.Ability_Display) {
        auto* row = gm->MakeList<ConstructionExplainList>(grid->gameObject(), kRowList, true);
        // A row that cannot be made ends the filling, but the rows made so far are still laid out.
        if (!row) break;
        if (row->explain) row->explain->SetText(NuvLocalization::Format("ui_name", display.AbilityName));
        if (row->value)
            row->value->SetText(
                mining_screen::AbilityValueText(display, gm->GetPassiveValue(display.EffectType)));
        rows.emplace_back(row);
    }
    // The rows are placed first, so that the scroll view resets against the new layout.
    grid->Reposition();
    if (scrollview) scrollview->ResetPosition();
}
