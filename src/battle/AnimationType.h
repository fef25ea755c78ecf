#pragma once
// Clip kinds of characters and enemies; a value's name is its clip name (with the exceptions the
// character and enemy code apply), and a key kind of CountDownTimer.
#include "engine/values/Enum.h"

#define AnimationType_LIST(X)                                                                        \
    X(Battle_Idle, 0) X(Attack, 1) X(Run, 2) X(Idle, 3) X(Die, 4) X(CheerUp, 5) X(Spawn, 6) X(Skill, 7) \
    X(Down_E, 8) X(Attack_01_Loop, 9) X(Jump, 10) X(Idle_01, 11) X(Idle_02, 12) X(Idle_03, 13)         \
    X(Idle_04, 14) X(Rolling_Start, 15) X(Rolling, 16) X(Fly_Start, 17) X(Fly_Loop, 18)
STARHOLD_ENUM(AnimationType, AnimationType_LIST)
