#pragma once
// The player's costume record inside the save document, rebuilt at every load.

class CostumeInfo {
  public:
    // Re-derives the option values from the owned costumes and the presets. Costume options stay zero in
    // this game, so there is nothing to add up.
    void SyncOptionData() {}
};
