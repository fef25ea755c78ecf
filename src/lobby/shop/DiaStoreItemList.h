#pragma once
// One diamond offer of the shop: icon, amount, price and, until the first purchase's bonus is paid, the
// bonus look; the buy button asks the store.
#include <cstdint>
#include <optional>

#include "data/tables/containers/cShop_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class DiaStoreItemList : public GameNotification {
  public:
    static constexpr const char* kListName = "DiaStoreItemList";
    static constexpr const char* kNormalSprite = "button_shop";
    static constexpr const char* kBonusSprite = "button_menu_on";

    engine::Ref<engine::ui::Button> buyBtn;
    engine::Ref<engine::Transform> iconPos;
    engine::Ref<engine::ui::Label> itemName;
    engine::Ref<engine::ui::Label> costValue;
    engine::Ref<engine::ui::Label> takeValue;
    engine::Ref<engine::ui::Label> bonusTakeValue;
    engine::Ref<engine::ui::Label> bonusValue;
    engine::Ref<engine::GameObject> bonusObj;
    std::optional<DLL_Datatables::cDia_Shop> shopData;

    // Builds the row for a diamond offer.
    void InitDiaStoreItem(const DLL_Datatables::cDia_Shop& diaShopData);
    // The bonus look is shown (the first purchase's bonus is still to come).
    bool IsBonusShown() const;
    // Rebuilds the row after its own grant, with the notice "ui_lobby" 189.
    void OnSyncShop(int32_t sIdx) override;
    // Asks the store for the offer.
    void OnClickBuy();
    // The buy button's colours; nothing calls it.
    void BtnColorInit();
};
