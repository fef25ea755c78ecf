#pragma once
// The mining base inside the save document: robots, buildings, the command center and the ore ratios.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/constants/GameConst.h"
#include "data/save/SaveFields.h"
#include "engine/values/DateTime.h"
#include "engine/values/DotNetMap.h"
#include "mining/BuildingInfo.h"
#include "mining/RobotInfo.h"

class SpaceBuildInfo {
  public:
    // Absent until the first Init; an absent robot list is what lets Init seed the starting robots.
    using RobotList = std::optional<std::vector<RobotInfo>>;
    using BuildingList = std::optional<std::vector<BuildingInfo>>;
    using RatioMap = std::optional<engine::DotNetMap<CollectType, float>>;
#define SpaceBuildInfo_SAVE_FIELDS(X)             \
    X(int32_t, offRewardTimeSec)                  \
    X(RobotList, robotList)                       \
    X(engine::DateTime, quitTime)                 \
    X(BuildingList, buildings)                    \
    X(std::optional<BuildingInfo>, commandCenter) \
    X(RatioMap, resourcesRatio)
    STARHOLD_SAVE_FIELDS(SpaceBuildInfo_SAVE_FIELDS)

    // Completes the buildings, the robot slots and the ratios, and credits the time since quitTime.
    void Init();
    void PlusOffRewardTimeSec(int32_t timeSec) {
        offRewardTimeSec += timeSec;
        if (offRewardTimeSec > DLL_Datatables::GameConst::Offline_Reward_Max_Time_Sec)
            offRewardTimeSec = DLL_Datatables::GameConst::Offline_Reward_Max_Time_Sec;
    }
    bool IsRobotItem(DLL_Datatables::eItemType item) const;
    // The robot of that slot index becomes rT, mining the ore FindCollectType chooses; nothing when no
    // slot has the index. No broadcast, no save.
    void AddRobot(DLL_Datatables::eItemType rT, int32_t slotIdx);
    // The ore for a robot about to be placed: the open ore with the fewest robots (higher kind on a tie);
    // tungsten and helium-3 need their command-center level and take at most 3 robots each.
    CollectType FindCollectType() const;
};
