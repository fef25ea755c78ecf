#pragma once
// A gold-boost package row of the shop: the bought look follows the gold boost.
#include "lobby/shop/NormalPackageListBase.h"

class GoldBoostPackageList : public NormalPackageListBase {
  public:
    void Set(const DLL_Datatables::cNormalCashPackage_Shop& sData) override;
    // The bought look by the gold boost.
    void OnSyncBuyObj();
    // Opens the package's popup unless a gold boost is held.
    void OnClickBoostPackage();
};
