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
    // The empty slot of that index gets robot rT, mining the ore FindCollectType chooses. Refused with a
    // log line (false) when no slot has the index or the slot already holds a robot. No broadcast, no save.
    bool AddRobot(DLL_Datatables::eItemType rT, int32_t slotIdx);
    // The ore for a robot about to be placed: the open ore with the fewest robots (higher kind on a tie);
    // tungsten and helium-3 need their command-center level and take at most 3 robots each.
    CollectType FindCollectType() const;
    // Empties the slot of that index; nothing when none has it.
    void RemoveRobot(int32_t slotIdx);
    // The first empty slot in list order, or none when it sits at position maxCnt or later.
    RobotInfo* GetEmptyRobotSlot(int32_t maxCnt);
    // Compacts the robots to the front in their order; every slotIdx becomes its position.
    void ShiftRobots();
    // The robot of that slot index mines cT from now on; nothing when no slot has the index.
    void ChangeRobotResource(int32_t slotIdx, CollectType cT);
    // Places a building of type bT in the slot of that index and starts its construction.
    void AddConstruct(DLL_Datatables::eBuildingType bT, int32_t buildingIdx);
    // Demolishes the building of that slot index.
    void RemoveConstruct(int32_t buildingIdx);
    // The slot of that index, or null.
    RobotInfo* FindRobot(int32_t slotIdx);
    // The building slot of that index (1000: the command center), or null.
    BuildingInfo* FindBuilding(int32_t buildingIdx);
};
