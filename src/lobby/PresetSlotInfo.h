#pragma once
// One costume preset slot.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "lobby/CostumeItemData.h"

class PresetSlotInfo {
  public:
#define PresetSlotInfo_SAVE_FIELDS(X) X(int32_t, slotIdx) X(CostumeItemData, costume)
    STARHOLD_SAVE_FIELDS(PresetSlotInfo_SAVE_FIELDS)

    // No costume in the slot.
    bool IsEmpty() const {
        return costume.itemType == DLL_Datatables::eItemType::IT_None;
    }
    // The slot holds that costume.
    bool IsEquip(DLL_Datatables::eItemType iT) const {
        return !IsEmpty() && costume.itemType == iT;
    }
    bool IsSame(DLL_Datatables::eItemType iT) const {
        return IsEquip(iT);
    }
    // Puts an empty costume in the slot.
    void SetEmpty() {
        costume = CostumeItemData();
    }
};
