#pragma once
// The idle reward popup: the rewards accumulated since the idle period began, taken at once, with the
// way to the instant reward.
#include <vector>

#include "data/tables/containers/cReward_DataTable.h"
#include "framework/helpers/voidDelegate.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PopupOfflineRewardInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupOfflineRewardInfo";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Grid> btnGrid;
    engine::Ref<engine::ui::Button> takeBtn;
    engine::Ref<engine::ui::Button> fastBtn;
    engine::Ref<engine::ui::Label> takeTime;
    engine::Ref<engine::ui::Label> explain;
    // The rows the take credits, exactly as shown.
    std::vector<DLL_Datatables::cRandomReward> offRewards;
    voidDelegate callBack;

    // Opens the popup on a roll made now for the time accumulated now, so what it shows and what its
    // take credits never lag behind the clock. Null when the popup cannot be made.
    static PopupOfflineRewardInfo* Open();
    // Shows the roll; elapsedTime gives the minutes in the time label.
    void InitOffReward(const std::vector<DLL_Datatables::cRandomReward>& datas, double elapsedTime);
    // Run after a take.
    void SetCloseDel(voidDelegate del) { callBack = std::move(del); }
    // Credits the roll and restarts the idle period in one save, then closes.
    void OnClickTakeReward();
    // Opens the instant reward above this popup.
    void OnClickFastTake();
    void OnTakeFastOffReward() override;

    // One row per item type (order of first appearance) whose value is the sum over the list.
    static std::vector<DLL_Datatables::cRandomReward> GroupRewardsByType(
        const std::vector<DLL_Datatables::cRandomReward>& rows);
    // Any instant use is left today: a stamina use or an ad.
    static bool IsFastPossible();

    static void RegisterTemplate();

  private:
    void SyncFastButton();
};
