#pragma once
// The main character's only concrete kind: aims at the first of the nearest enemies and shoots.
#include <cstdint>

#include "forces/character/CharacterBase.h"

class Character_Range : public CharacterBase {
  public:
    Character_Range() = default;
    Character_Range(const Character_Range& other) = default;

    // Faces the first target (gatling and railgun 5 degrees left of it) and attacks; an empty list
    // returns to rest outside the diamond dungeon. Ignored while jumping.
    void SetTarget(const Targets& targets) override;
    // 1 while no attack cool-down runs, else 0.
    int32_t NeedFindTagetCount() override;
    void OnDebugLog() override {}
};
