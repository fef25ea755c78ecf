#pragma once
// The popup of a sequential gold package: the gold it gives and its bonus, without the base popup's
// wake-up and re-layout; its own grant closes it without a notice.
#include "lobby/popups/PopupGoldBoostPackageInfo.h"

class PopupGoldPackage : public PopupGoldBoostPackageInfo {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupGoldPackage";

    engine::Ref<engine::ui::Label> saleLabel;
    engine::Ref<engine::ui::Label> rewardValue;

    // Its wake-up does nothing.
    void InitPopup() override {}
    void Init() override {}
    void Set(const DLL_Datatables::cNormalCashPackage_Shop& sData) override;
    void SetPrice() override;
    void OnSyncShop(int32_t sIdx) override;
};
