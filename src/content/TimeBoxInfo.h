#pragma once
// The timed reward boxes: four slots, each empty, waiting, running or ready to open.
#include <cstdint>
#include <vector>

#include "content/BoxSlot.h"
#include "data/save/SaveFields.h"

class TimeBoxInfo {
  public:
#define TimeBoxInfo_SAVE_FIELDS(X) X(std::vector<BoxSlot>, slots)
    STARHOLD_SAVE_FIELDS(TimeBoxInfo_SAVE_FIELDS)

    // Pads the list to the slot count and finishes timers that ran out while the game was closed;
    // saves the document when a slot changed.
    void InitSlot();
    // Active stamps now; Finish clears the date; None also empties the slot.
    void ChangeState(int32_t slotIdx, BoxActiveState state);
    BoxSlot* GetSlot(int32_t slotIdx);
    bool IsExistEmptySlot() const;
    // Some slot holds a box whose timer has not started.
    bool IsActivePossible() const;
    // Puts the box into the first empty slot, its state reset; dropped when no slot is empty. No
    // broadcast, no save.
    void AddBox(DLL_Datatables::eItemType boxType);
};
