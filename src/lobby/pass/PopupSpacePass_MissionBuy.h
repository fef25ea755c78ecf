#pragma once
// The mission pass's restart offer for a player without the pass: buy it, or restart without it.
#include "data/tables/containers/cShop_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupSpacePass_MissionBuy : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupSpacePass_MissionBuy";

    engine::Ref<engine::ui::Label> bonusValue;
    engine::Ref<engine::ui::Button> buyBtn;
    const DLL_Datatables::cPass_Shop* shopData = nullptr;

    // Shows "ui_lobby" 464 with the row's bonus and the row's price (none: "-", the button disabled).
    void InitBuy(const DLL_Datatables::cPass_Shop* row);
    void OnClickBuy();
    void OnClickResetMissionPass();
    // A grant or a restart closes it.
    void OnSyncShop(int32_t sIdx) override;
    void ResetMissionPass() override;

    static void RegisterTemplate();
};
