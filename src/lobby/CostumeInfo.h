#pragma once
// The player's costume record inside the save document, rebuilt at every load.
#include <vector>

#include "data/save/SaveFields.h"
#include "lobby/CostumeItemData.h"
#include "lobby/CostumeItemOption.h"

class CostumeInfo {
  public:
#define CostumeInfo_SAVE_FIELDS(X) X(std::vector<CostumeItemData>, haveCostumes) X(CostumeItemOption, option)
    STARHOLD_SAVE_FIELDS(CostumeInfo_SAVE_FIELDS)

    // Clears the sums and derives them again.
    void MakeOptionData() {
        option.Init();
        SyncOptionData();
    }
    // Re-derives the option values from the owned costumes and the presets; they add up to zero.
    void SyncOptionData() {
        option.ApplyItemOption();
    }
    // Rarity ascending, then item type descending.
    void SetDefaultSort();
};
