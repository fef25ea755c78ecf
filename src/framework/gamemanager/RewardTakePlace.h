#pragma once
// The source of a grant handed to GameManager::OnSyncReward; it decides only the gold boost.
#include "engine/values/Enum.h"

#define RewardTakePlace_LIST(X)                                                                         \
    X(None, 0)                                                                                          \
    X(IAP, 1)                                                                                           \
    X(Attendence, 2) X(Mission, 3) X(Draw, 4) X(TimeBox, 5) X(Pass, 6) X(Stamina, 7) X(WellCome, 8)     \
        X(Sweep, 9) X(Tuto, 10) X(Ingame, 11) X(DollarShop, 12) X(Exchange, 13) X(TimeAcceleration, 14) \
            X(FastOffReward, 15) X(OffReward, 16) X(PickUpgrade, 17)
STARHOLD_ENUM(RewardTakePlace, RewardTakePlace_LIST)
