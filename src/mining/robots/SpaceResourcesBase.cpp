/*
 * Keeps the count of mining robots and the full flag in step: each change to that count here ends
 * in SyncMining.
 */
#include "mining/robots/SpaceResourcesBase.h"

#include "data/constants/GameConst.h"

using namespace DLL_Datatables;

void SpaceResourcesBase::Init() {
    switch (resourceType) {
        case eItemType::IT_Tungsten:
            max_CollectCount = GameConst::Tungsten_Mine_Robot_Max;
            break;
        case eItemType::IT_Helium3:
            max_CollectCount = GameConst::Helium3_Mine_Robot_Max;
            break;
        default:
            max_CollectCount = 1;
            break;
    }
    cur_CollectCount = 0;
    cur_WaitCount = 0;
    SyncMining();
}

void SpaceResourcesBase::PlusMining() {
    ++cur_CollectCount;
    SyncMining();
}

void SpaceResourcesBase::MinusMining() {
    --cur_CollectCount;
    SyncMining();
}

void SpaceResourcesBase::SyncMining() {
    // With a limit of 3, the third robot sets the flag and the first to leave clears it.
    isMining = cur_CollectCount >= max_CollectCount;
}
