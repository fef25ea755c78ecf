#pragma once
// The shared part of the two acceleration popups: what they speed up, the refusal of a finished
// target, the payment and the time reduction in one save, and the closing notice.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "lobby/popups/AccelerationType.h"

class BuildingInfo;

class AccelerationTarget {
  public:
    AccelerationType accType = AccelerationType::Building;
    // The time-box slot; -1 unless a time box.
    int32_t boxSlotIdx = -1;
    // The building's slot index in the base (1000: the command center); -1 unless a building.
    int32_t buildingIdx = -1;

    void Set(BuildingInfo* building, AccelerationType t, int32_t slotIdx);
    // The building looked up afresh in the save document, or null.
    BuildingInfo* Building() const;
    // Takes reduceSec off the target and pays count items of payType. A finished (or vanished) target
    // is refused with "ui_lobby" 516 and nothing is paid. Shows 497 (minutes) or 521 (seconds) after.
    void Apply(int64_t reduceSec, DLL_Datatables::eItemType payType, int64_t count) const;
};
