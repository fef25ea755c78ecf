#pragma once
// The popup a cash package is presented in before it is taken: price, explanation and contents by the
// package's effect; the buy button asks the store, and the package's own grant closes the popup.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/containers/cShop_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class PopupPackageInfoBase : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupPackageInfo";
    // Shown on a price label whose text the store does not have.
    static constexpr const char* kNoPrice = "-";

    std::optional<DLL_Datatables::cNormalCashPackage_Shop> shopData;
    std::vector<engine::Ref<engine::ui::Widget>> resizeBtnList;
    std::vector<engine::Ref<engine::ui::Tweener>> ignoreTweens;
    engine::Ref<engine::ui::Label> price;
    engine::Ref<engine::GameObject> saleObj;
    engine::Ref<engine::ui::Label> oriPrice;
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> takeValue;
    engine::Ref<engine::ui::Button> buyBtn;

    // Scale update, tweens (ignoreTweens left out) and the opening block stopped at once.
    void InitPopup() override;
    // Fills the popup for a package.
    virtual void Set(const DLL_Datatables::cNormalCashPackage_Shop& sData);
    // Fills the texts by the package's effect.
    virtual void SetPrice();
    // Re-lays out the buttons when the popup first starts.
    void Init() override;
    // Closes after its own package's grant, with the package's notice.
    void OnSyncShop(int32_t sIdx) override;
    // Asks the store for the package (never grants by itself).
    void OnClickBuy();

    // The popup type a PopupPrefabName names, letter case ignored; none for a name of no type.
    static std::optional<ePopupType> PopupTypeNamed(const std::string& name);
    // Opens the package's popup by its PopupPrefabName and fills it; null (logged) when the name is no
    // popup type or the popup cannot be made.
    static PopupPackageInfoBase* OpenPackage(const DLL_Datatables::cNormalCashPackage_Shop& row);
    // The first package row of the effect in table order, or null.
    static const DLL_Datatables::cNormalCashPackage_Shop* FirstPackage(
        DLL_Datatables::eActiveFunctionType aT);
    // The store's price text of the row, or kNoPrice.
    static std::string PriceText(int32_t iapIdx);
    // Shows the price of the row on the label and disables the button when there is none.
    static void ShowPrice(engine::ui::Label* label, engine::ui::Button* button, int32_t iapIdx);

    static void RegisterTemplate();

  protected:
    void LayoutButtons();
};
