// The game manager's operations that the popups call.
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eActiveFunctionType;

// Before the lobby data or its shop record exists the answer is false; otherwise either of the two
// gold packages, bought as NormalCashPackage, is enough.
bool GameManager::IsGoldBoost() const {
    if (!enterLobby || !enterLobby->buyShopInfo) return false;
    const BuyShopInfo& bought = *enterLobby->buyShopInfo;
    return bought.IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_Goldx2) ||
           bought.IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_SpecialGoldx2);
}
