#pragma once
// The timed reward boxes: four slots, each empty, waiting, running or ready to open.
#include <cstdint>
#include <vector>

#include "content/BoxSlot.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cTimeBox_DataTable.h"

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

    // Moves a running slot's start reduceTimeSec earlier; other slots are left alone.
    void FastForwardTime(int32_t slotIdx, int32_t reduceTimeSec);
    // Always false; kept for callers of the old slot query.
    bool IsActiveSlot() const;
    // The slot at list position slotIdx - 1 holds a box not started.
    bool IsActivePossibleSlot(int32_t slotIdx) const;
    // The longest remaining time over the running slots, 0 when none; box types without a
    // TimeBox_Attribute row are skipped.
    double GetMaxRemainTime();

    // Slots whose boxType is IT_None.
    int32_t GetEmptySlotCount() const;
    // Boxes crediting the rows would add: one per row whose item is a time box, as crediting adds one
    // box per row whatever its value.
    static int32_t CountBoxes(const std::vector<DLL_Datatables::cRandomFixReward>& rows);
    static int32_t CountBoxes(const std::vector<DLL_Datatables::cRandomReward>& rows);
    // Every box of the rows finds an empty slot; takers refuse with "ui_lobby" 349 otherwise.
    bool HasRoomFor(const std::vector<DLL_Datatables::cRandomFixReward>& rows) const;
    bool HasRoomFor(const std::vector<DLL_Datatables::cRandomReward>& rows) const;

    // The TimeBox_Attribute row of the box type, or nullptr (logged).
    static const DLL_Datatables::cTimeBox_Attribute* FindAttribute(DLL_Datatables::eItemType boxType);

  private:
    // Attribute rows GetMaxRemainTime has looked up; not saved.
    std::vector<DLL_Datatables::cTimeBox_Attribute> haveBoxAttrList;
};
