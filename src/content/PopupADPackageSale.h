#pragma once
// The timed offer of the discounted no-ads package: the regular and the discounted price side by side;
// opening it starts the offer's hour, closing it marks the chapter's offer as made.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/containers/cShop_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupADPackageSale : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupADPackageSale";
    static constexpr const char* kTimerKey = "ADPass2_Open";

    std::vector<engine::Ref<engine::ui::Widget>> resizeBtnList;
    engine::Ref<engine::ui::Label> oriPrice;
    engine::Ref<engine::ui::Label> salePrice;
    std::optional<DLL_Datatables::cNormalCashPackage_Shop> adPass2Data;
    std::string SaveCloseKey;

    // Scale update, tweens and the opening block stopped at once.
    void InitPopup() override;
    // Shows the offer for that chapter and starts (or restarts) the offer's timer; saves.
    void InitADPackageSale(int32_t chapter);
    // Opens the discounted package's popup unless it is owned or names no popup.
    void OnClickBuyADPass();
    // The discounted package's grant ends the offer and closes the popup.
    void OnSyncShop(int32_t sIdx) override;
    // Marks the chapter's offer as made, then closes.
    void ClosePopup() override;
    void Init() override;

    static void RegisterTemplate();

  private:
    void LayoutButtons();
};
