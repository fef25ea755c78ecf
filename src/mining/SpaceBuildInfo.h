#pragma once
// The mining base inside the save document (only what the game manager books so far).
#include <cstdint>

#include "data/GameConst.h"
#include "engine/DateTime.h"

class SpaceBuildInfo {
  public:
    int32_t offRewardTimeSec = 0;  // stored offline time of the robots
    engine::DateTime quitTime;     // when the app last left the foreground; the minimum date while in it

    void PlusOffRewardTimeSec(int32_t timeSec) {
        offRewardTimeSec += timeSec;
        if (offRewardTimeSec > DLL_Datatables::GameConst::Offline_Reward_Max_Time_Sec)
            offRewardTimeSec = DLL_Datatables::GameConst::Offline_Reward_Max_Time_Sec;
    }
};
