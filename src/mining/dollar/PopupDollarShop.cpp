/*
 * Rebuilds the shop list from scratch on each call: the old rows are destroyed, one row is made
 * per good, and goods whose row cannot be set up are dropped.
 */
#include "mining/dollar/PopupDollarShop.h"

#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "mining/dollar/DollarStoreItemList.h"

void PopupDollarShop::InitDollarShop() {
    for (const auto& row : rows)
        if (row) engine::Destroy(row->gameObject());
    rows.clear();
    const TableManager* tables = TableManager::Instance();
    if (!tables || !grid) return;
    GameManager* gm = GameManager::Instance();
    for (const auto& good : tables->Shop_DataTable.Dollar_Shop) {
        auto* row = gm->MakeList<DollarStoreItemList>(grid->gameObject(), kRowList, true);
        // The list ends here; rows already added stay.
        if (!row) break;
        if (!row->InitStoreItem(good)) {
            // Hidden as well as destroyed, so a rejected row cannot show if it outlives this call.
            row->gameObject()->SetActive(false);
            engine::Destroy(row->gameObject());
            continue;
        }
        rows.emplace_back(row);
    }
    grid->Reposition();
    if (scrollview) scrollview->ResetPosition();
}
