#pragma once
// One good of the dollar shop: its reward icon, price and daily limit, and the buy flow with its
// confirmation box.
#include <cstdint>

#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cShop_DataTable.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class DollarStoreItemList : public GameNotification {
  public:
    engine::Ref<engine::ui::Button> buyBtn;
    engine::Ref<engine::ui::Label> itemName;
    engine::Ref<engine::GameObject> soldOutObj;
    engine::Ref<engine::Transform> iconPos;
    engine::Ref<engine::ui::Label> costValue;
    engine::Ref<engine::ui::Label> takeValue;
    engine::Ref<engine::ui::Label> limitValue;
    // Rows of the loaded tables; null before InitStoreItem.
    const DLL_Datatables::cDollar_Shop* shopData = nullptr;
    const DLL_Datatables::cFixReward* fixReward = nullptr;
    // Purchases left today (daily rows).
    int32_t buyPossibleCnt = 0;

    // Fills the row; false (with a log line) when the good's reward row is missing, and the row stays
    // unfilled.
    bool InitStoreItem(const DLL_Datatables::cDollar_Shop& dolShopData);
    // Redraws the daily limit from the purchase records.
    void SyncLimitCnt();
    void OnUpdateReward(const UpdateRewardData& updateData) override;
    // The buy button: refusals, then the confirmation box.
    void OnClickBuy();
    // The confirmation's OK: tests the limit, the dollars and the box slots again (a second stacked box
    // must buy nothing), then records, pays and grants in one save.
    void OnConfirmBuy();

  private:
    bool IsDaily() const;
    // What stops a purchase now: a refusal shown to the player, or none.
    bool CanBuy(bool withPopup);
};
