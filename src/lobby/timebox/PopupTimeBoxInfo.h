#pragma once
// A time box's information: its reward chances, and for a running box the countdown with the ad and
// the item or diamond accelerations.
#include <optional>
#include <vector>

#include "content/BoxSlot.h"
#include "data/tables/containers/cTimeBox_DataTable.h"
#include "engine/values/DateTime.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PopupTimeBoxInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupTimeBoxInfo";

    // The ad acceleration button with its quota and the time one ad removes.
    struct ADButton {
        engine::Ref<engine::ui::Button> btn;
        engine::Ref<engine::ui::Label> needValue;
        engine::Ref<engine::ui::Label> titleValue;

        void Set(int32_t cur, int32_t max, float timeSec);
        void SetActive(bool active);
        bool IsActive() const;
    };

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Label> tierName;
    engine::Ref<engine::ui::Label> boxName;
    engine::Ref<engine::GameObject> boxPos;
    engine::Ref<engine::GameObject> bottomUI;
    engine::Ref<engine::ui::Label> remainTime;
    ADButton adBtn;
    engine::Ref<engine::GameObject> reduceObj;
    BoxSlot boxSlot;
    engine::DateTime saveDateTime;
    std::optional<DLL_Datatables::cTimeBox_Attribute> boxAttr;

    void InitTimeBoxReward(const BoxSlot& bSlot, const DLL_Datatables::cTimeBox_Attribute& attr,
                           const std::vector<DLL_Datatables::cTimeBox_RewardGroup>& groupList);
    void CheckBottomUI();
    void OnClickAD_FastForwardTime();
    // Counts the view and takes AdsReduceTimeSec off the running box; a box finished meanwhile only
    // shows "ui_lobby" 516 and its quota stays.
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    // Opens the item acceleration, or the diamond one when no item is held.
    void OnClickReduceTime();
    void OnUpdateGameContentsTimer() override;
    void OnSyncAdCount() override { CheckBottomUI(); }

    static void RegisterTemplate();

  private:
    // Seconds left of the running box; 0 or less once run out.
    double Remaining() const;
    void ShowCountDown();
};
