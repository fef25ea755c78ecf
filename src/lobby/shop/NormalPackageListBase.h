#pragma once
// One cash package row of the shop: price, explanation and the bought look; a tap opens the package's
// popup, which is where it is taken.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/containers/cShop_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/helpers/voidDelegate.h"
#include "ui/Widget.h"

class NormalPackageListBase : public GameNotification {
  public:
    std::optional<DLL_Datatables::cNormalCashPackage_Shop> shopData;
    // Refreshes the bought look; the gold-boost row replaces it.
    voidDelegate OnSyncBuyDel;
    std::vector<engine::Ref<engine::ui::Label>> price;
    engine::Ref<engine::GameObject> buyPossibleObj;
    engine::Ref<engine::GameObject> buyFinishObj;
    // Optional.
    engine::Ref<engine::ui::Label> explain;

    // Fills the row for a package.
    virtual void Set(const DLL_Datatables::cNormalCashPackage_Shop& sData);
    // The bought look by the no-ads pass.
    void OnSyncBuyObj();
    void OnSyncBuy();
    void SetSyncBuyDel(voidDelegate del);
    // Opens the package's popup unless the no-ads pass is held.
    void OnClickCashPackage();
    void OnSyncShop(int32_t sIdx) override;

  protected:
    // Shows the two looks for the owned state.
    void ShowBought(bool bought);
};
