#pragma once
// The stamina shop: stamina for a rewarded ad, and for diamonds (the day's discounted row until its
// daily purchases are used, then the regular row).
#include "data/tables/containers/cShop_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "lobby/stamina/StaminaBtn.h"

class PopupStaminaShop : public PopupBase {
  public:
    using StaminaBtn = ::StaminaBtn;
    static constexpr const char* kTemplatePath = "UI/Popup/PopupStaminaShop";

    // The three rows the shop uses, each the first of its kind in table order.
    enum class Role { Ad, Daily, Regular };

    StaminaBtn adBtn;
    StaminaBtn buyBtn;

    // Makes the popup (type StaminaShop) and fills it; none without its template.
    static PopupStaminaShop* Open();
    // The first Stamina_Shop row of the role, or none.
    static const DLL_Datatables::cStamina_Shop* FindRow(Role role);

    void InitPopup() override;
    void InitStaminaShop();
    void OnClickADStamina();
    void OnClickBuyStamina();

    void OnSyncAdCount() override;
    void OnUpdateReward(const UpdateRewardData& updateData) override;
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;

    static void RegisterTemplate();

  private:
    void SetBuyRow();
};
