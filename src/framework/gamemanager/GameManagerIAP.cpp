// The package and pass queries the purchase records answer, and the end of a gold package offer.
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Prefs.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/GoldPackageType.h"

using namespace DLL_Datatables;

// The first Pass_Shop row of this type decides. Its goods index goes through the index overload,
// which finds the row again and ends at the purchase record.
bool GameManager::IsBuySpacePass(eSpacePassType type) const {
    const TableManager* t = TableManager::Instance();
    if (!t) return false;
    for (const auto& row : t->Shop_DataTable.Pass_Shop)
        if (row.SpacePassType == type) return IsBuySpacePass(row.GoodsIDX);
    return false;
}

// The end point of the overloads: only the goods index is looked up, the pass type is ignored, and
// missing purchase data counts as not bought.
bool GameManager::IsBuySpacePass(eSpacePassType, int32_t goodsIdx) const {
    return enterLobby && enterLobby->buyShopInfo &&
           enterLobby->buyShopInfo->IsBuy(ShopType::SpacePass, goodsIdx);
}

// An index without a Pass_Shop row is false, whatever the purchase records hold.
bool GameManager::IsBuySpacePass(int32_t goodsIdx) const {
    const TableManager* t = TableManager::Instance();
    if (!t) return false;
    for (const auto& row : t->Shop_DataTable.Pass_Shop)
        if (row.GoodsIDX == goodsIdx) return IsBuySpacePass(row);
    return false;
}

bool GameManager::IsBuySpacePass(const cPass_Shop& row) const {
    return IsBuySpacePass(row.SpacePassType, row.GoodsIDX);
}

void GameManager::StopGoldPack() {
    if (enterLobby && enterLobby->ingameCacheData) enterLobby->ingameCacheData->curSatageLose = true;
    for (const auto& tier : engine::EnumEntries<GoldPackageType>()) {
        // The key ends in the tier's enum name, so renaming a GoldPackageType entry would leave
        // keys stored under the old name behind.
        const std::string key = "DayGoldPackOpen_" + std::string(engine::EnumName(tier.value));
        if (engine::Prefs::HasKey(key)) DeleteInt(key, false);
    }
    if (enterLobby) enterLobby->RemoveTimer("GoldPackOpenTime");
}
