#pragma once
// The kind of a pick-skill card: how it looks and which slot row it fills.
#include "engine/values/Enum.h"

#define PickSkillType_LIST(X) X(None, 0) X(Weapon, 1) X(Parts, 2) X(Combine, 3)
STARHOLD_ENUM(PickSkillType, PickSkillType_LIST)
