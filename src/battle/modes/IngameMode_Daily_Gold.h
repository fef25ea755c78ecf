#pragma once
// The gold dungeon's mode: the common set-up, the forced pick skills and a time limit that counts only
// while the battle runs; its frame drives enemies, character and companions, not the tower or skills.
#include "battle/modes/IngameModeBase.h"

class IngameMode_Daily_Gold : public IngameModeBase {
  public:
    void Init() override;
    void UpdateIngame() override;
};
