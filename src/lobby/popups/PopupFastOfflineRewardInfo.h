#pragma once
// The instant idle reward: a fixed number of idle cycles rolled once when the popup opens, taken for a
// rewarded ad or for stamina as often as the day's uses allow.
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PopupFastOfflineRewardInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupFastOfflineRewardInfo";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Grid> btnGrid;
    engine::Ref<engine::ui::Button> staminaBtn;
    engine::Ref<engine::ui::Button> adBtn;
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> costVal;
    // The roll every use of this opening grants.
    std::vector<DLL_Datatables::cRandomReward> offRewards;

    // Rolls and shows the instant reward.
    void InitOffReward();
    // InstantChargeReward_Count cycles of the current row; empty without one.
    std::vector<DLL_Datatables::cRandomReward> GetOffRewards();
    static std::vector<DLL_Datatables::cRandomReward> GroupRewardsByType(
        const std::vector<DLL_Datatables::cRandomReward>& rows);
    void OnClickAdTakeReward();
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    // Pays the stamina and credits the roll in one save.
    void OnClickStaminaTakeReward();
    // Refreshes the uses left and closes the popup when none is left.
    void OnTakeFastOffReward() override;

    static void RegisterTemplate();

  private:
    void SyncButtons();
};
