#pragma once
// One costume preset slot.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "lobby/CostumeItemData.h"

class PresetSlotInfo {
  public:
#define PresetSlotInfo_SAVE_FIELDS(X) X(int32_t, slotIdx) X(CostumeItemData, costume)
    STARHOLD_SAVE_FIELDS(PresetSlotInfo_SAVE_FIELDS)
};
