#pragma once
// The reveal of a paid draw's items, with the kind's paid options to draw again and the automatic mode
// that keeps drawing with the last option until switched off or the currency runs short.
#include <vector>

#include "data/tables/containers/cDraw_DataTable.h"
#include "lobby/popups/DrawRevealPopup.h"
#include "lobby/shop/ShopDrawListBase.h"

class PopupDrawReward : public DrawRevealPopup {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDrawReward";

    engine::Ref<engine::ui::Grid> btnGrid;
    std::vector<ShopDrawListBase::BuyButton> buyObjs;
    ShopDrawListBase::BuyButton autoObj;
    engine::Ref<engine::ui::Label> autoCenterLb;
    bool isAutoDraw = false;
    DLL_Datatables::eDrawType drawType = DLL_Datatables::eDrawType::DT_None;

    // Shows the kind's paid options and reveals the draw's items.
    void InitDrawEquipItemReward(const DLL_Datatables::cDraw_Attribute& attr,
                                 const std::vector<DLL_Datatables::cRandomFixReward>& reward);
    // Draws again with the pressed button's option ("ui_lobby" 119 while automatic, 117 while revealing).
    void OnClickBuy();
    // Switches the automatic mode; switched on with no reveal running it draws at once.
    void OnClickAutoDraw();
    void ClosePopup() override;

    static void RegisterTemplate();

  protected:
    // While drawing automatically, the next paid draw's items.
    std::optional<std::vector<DLL_Datatables::cRandomFixReward>> OnRevealEnd() override;

  private:
    // Pays and draws with the option; a shortage (or a refused draw) ends the reveal and the automatic
    // mode.
    std::optional<std::vector<DLL_Datatables::cRandomFixReward>> PayDraw(
        const ShopDrawListBase::cDrawCostInfo& info);
    // PayDraw, then the reveal of the new items here.
    void BuyItem(const ShopDrawListBase::cDrawCostInfo& info);
    void ApplyAutoLook();
};
