#pragma once
// Scrolls the diamond dungeon's background: the map object slides along its own right axis and jumps
// back over one 45-unit loop, faster with the multiplier, while the battle runs.
#include "engine/core/Engine.h"

class IngameBGAction : public engine::Component {
  public:
    // One loop of the background, in local x.
    static constexpr float kLoopLength = 45.0f;

    float speed = 0.0f;
    float multipleVal = 1.0f;
    bool isReverse = false;

    // Speed spd, local x back to 0, multiplier 1, then one step at once.
    void Init(float spd);
    // Local x at the loop's end, running backwards.
    void SetReverseMode();
    void SetMultipleVal(float val) { multipleVal = val; }
    // One step: nothing at time scale 0 or while the battle waits to start or has ended.
    void Step();

    void Update() override { Step(); }
};
