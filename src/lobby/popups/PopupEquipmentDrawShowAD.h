#pragma once
// Shown by the draw row's ad button until the last ad-draw step is reached: the items an ad draw gives
// now and at the end, the ad draw itself and the no-ads package.
#include <optional>

#include "data/tables/containers/cDraw_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "lobby/shop/ShopDrawListBase.h"

class PopupEquipmentDrawShowAD : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupEquipmentDrawShowAD";

    engine::Ref<engine::GameObject> adPassObj;
    ShopDrawListBase::BuyButton adBuy;
    engine::Ref<engine::ui::Label> drawExplain;
    std::optional<DLL_Datatables::cDraw_Attribute> dAttr;

    void InitPopup() override;
    void InitDrawAD(const DLL_Datatables::cDraw_Attribute& attr);
    void OnClickADBuy();
    // Opens the no-ads package (the discounted one while its offer runs) unless it is owned.
    void OnClickRemoveADPackage();
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    void OnSyncShop(int32_t sIdx) override;

    static void RegisterTemplate();

  private:
    // The ad button by the step in force; closes the popup when no ad of the step is left.
    void RefreshAdButton();
    void RefreshAdPassButton();
};
