#pragma once
// The player's equipment record inside the save document.

class EquipItemInfo {
  public:
    // Re-derives the equipment effect sums from the owned items and the equipped slots. The sums are
    // built from the equipment tables, which arrive with the equipment inventory; until then there are
    // no owned items to sum.
    void SyncOptionData() {}
};
