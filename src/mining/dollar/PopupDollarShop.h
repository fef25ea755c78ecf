#pragma once
// The dollar shop: one row per Dollar_Shop good, bought with dollars, some limited per day.
#include <vector>

#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class DollarStoreItemList;

class PopupDollarShop : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDollarShop";
    static constexpr const char* kRowList = "DollarStoreItemList";

    engine::Ref<engine::ui::ScrollView> scrollview;
    engine::Ref<engine::ui::Grid> grid;
    // The rows shown, in table order; a row whose reward is missing is not among them.
    std::vector<engine::Ref<DollarStoreItemList>> rows;

    void Init() override {}
    // Lists every good of the table.
    void InitDollarShop();

    static void RegisterTemplate();
};
