#pragma once
// One mine node of the base screen: how many robots mine there now and how many wait in line.
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"

class SpaceResourcesBase : public engine::Component {
  public:
    // The node's ore as an item type: IT_Tin, IT_Tungsten or IT_Helium3.
    DLL_Datatables::eItemType resourceType = DLL_Datatables::eItemType::IT_Tin;
    // Robots that can mine at once (1 tin, 3 tungsten and helium-3); set from resourceType by Init.
    int32_t max_CollectCount = 1;
    int32_t cur_CollectCount = 0;
    // The node is full: cur_CollectCount >= max_CollectCount.
    bool isMining = false;
    int32_t cur_WaitCount = 0;
    // Approach waypoints in order; the last one is the mining spot.
    std::vector<engine::Ref<engine::Transform>> collectPosList;
    // Where a node's distance from a robot is measured.
    engine::Ref<engine::Transform> collectEndPos;
    // What a robot faces while mining or waiting.
    engine::Ref<engine::Transform> resourcesPos;

    // Sets max_CollectCount from resourceType and clears the counts.
    void Init();
    void PlusMining();
    void MinusMining();
    void SyncMining();
    void PlusWaitCount() { ++cur_WaitCount; }
    void MinusWaitCount() { --cur_WaitCount; }
    bool IsMining() const { return isMining; }
    int32_t GetCollectCount() const { return cur_CollectCount; }
    int32_t GetWaitCount() const { return cur_WaitCount; }
};
