#pragma once
// Speeding up a construction or a time box with acceleration items: a count chosen with press-and-hold
// steps between 1 and what is both held and needed, each item taking Acceleration_Item_Time_Sec off.
#include <cstdint>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "lobby/popups/AccelerationTarget.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class BuildingInfo;

class PopupAcceleration : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupAcceleration";

    // Steps +1, -1, +10, -10 (further triggers: even positions +10, odd -10).
    std::vector<engine::Ref<engine::ui::EventTrigger>> triggerList;
    engine::Ref<engine::ui::Label> titleLb;
    engine::Ref<engine::ui::Label> costCntLb;
    engine::Ref<engine::ui::Label> accTimeLb;
    int64_t curAccCnt = 0;
    int64_t costValue = 0;
    int64_t maxValue = 0;
    AccelerationTarget target;

    // time: the seconds left. A building with t Building and slotIdx -1, or no building, TimeBox and
    // the box slot.
    void InitAcc(BuildingInfo* buildingInfo, double time, AccelerationType t, int32_t slotIdx);
    // Adds to the count within 1 .. min(held, needed); false when the step was clamped.
    bool OnClickPlus(int64_t addCount);
    void OnClickUse();
    // The step of the trigger at that position.
    static int64_t StepOf(size_t triggerIdx);

    static void RegisterTemplate();

  private:
    void BindTriggers();
};
