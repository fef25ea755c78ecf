#pragma once
// Speeding up a construction or a time box with diamonds: one diamond per started
// Building_Upgrade_Boost_Base_Sec seconds left.
#include <cstdint>

#include "framework/popups/PopupBase.h"
#include "lobby/popups/AccelerationTarget.h"
#include "ui/Widget.h"

class BuildingInfo;

class PopupCrystalAcceleration : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupCrystalAcceleration";

    engine::Ref<engine::ui::Label> costCntLb;
    int64_t costValue = 0;
    AccelerationTarget target;

    void InitAcc(BuildingInfo* buildingInfo, double time, AccelerationType t, int32_t slotIdx);
    // Diamonds for that many seconds left.
    static int64_t CostFor(double time);
    void OnClickUse();

    static void RegisterTemplate();
};
