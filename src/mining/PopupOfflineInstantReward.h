#pragma once
// The robots' instant reward: a fixed span of robot earnings, computed when the popup opens, credited
// for each rewarded ad of its placement while the day's views last.
#include <array>
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupOfflineInstantReward : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupOfflineInstantReward";

    engine::Ref<engine::ui::Label> adCnt;
    // Tin, tungsten, helium-3 and dollars.
    std::array<engine::Ref<engine::ui::Label>, 4> values;
    // The seconds of robot work the reward is for.
    int32_t instantSec = 0;
    // The amounts every ad of this opening credits.
    std::vector<DLL_Datatables::cRandomReward> offRewards;

    void InitInstantReward(float time);
    // Shows a rewarded ad when one of the placement is left; nothing otherwise.
    void OnClickInstantReward();
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    void OnSyncAdCount() override;

    static void RegisterTemplate();

  private:
    void ShowAdCount();
};
