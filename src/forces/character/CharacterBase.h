#pragma once
// The main character. For now only the calls the battle state makes on it, counted so they can be
// observed; the character itself comes with its own code.
#include <cstdint>

#include "engine/core/Engine.h"

class CharacterBase : public engine::Component {
  public:
    int32_t jumpCalls = 0;

    // Jumps unless already jumping.
    void SetJump() { ++jumpCalls; }
};
