#include "mining/SpaceBuildInfo.h"

#include <algorithm>

#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"

using namespace DLL_Datatables;

void SpaceBuildInfo::Init() {
    if (!buildings) buildings.emplace();
    if (!commandCenter) {
        commandCenter.emplace();
        commandCenter->buildingIdx = 1000;
        commandCenter->eBtype = eBuildingType::BT_CommandCenter;
        commandCenter->lv = 1;
    }
    while (static_cast<float>(buildings->size()) < GameConst::Building_Max_Count) {
        BuildingInfo slot;
        slot.buildingIdx = static_cast<int32_t>(buildings->size());
        buildings->push_back(slot);
    }
    if (!IsMinDate(quitTime)) {
        double seconds = (engine::DeviceClock::Now() - quitTime).TotalSeconds();
        seconds = std::min<double>(seconds, GameConst::Offline_Reward_Max_Time_Sec);
        PlusOffRewardTimeSec(static_cast<int32_t>(seconds));
        quitTime = engine::DateTime::MinValue();
    }

    const bool newList = !robotList;
    if (newList) robotList.emplace();
    while (static_cast<int32_t>(robotList->size()) < GameConst::Mining_Robot_Max_Count) {
        RobotInfo slot;
        slot.slotIdx = static_cast<int32_t>(robotList->size());
        robotList->push_back(slot);
    }
    if (newList) {
        if (const TableManager* tables = TableManager::Instance()) {
            int32_t cursor = 0;
            for (const auto& row : tables->Init_DataTable.Init_Item) {
                if (!IsRobotItem(row.ItemType)) continue;
                for (int32_t n = 0; static_cast<float>(n) < row.Value; ++n) {
                    auto slot = std::find_if(robotList->begin(), robotList->end(),
                                             [&](const RobotInfo& r) { return r.slotIdx == cursor; });
                    if (slot == robotList->end()) break;
                    slot->robotType = row.ItemType;
                    slot->resourceType = CollectType::Tin;
                    ++cursor;
                }
            }
        }
    }

    if (!resourcesRatio) {
        resourcesRatio.emplace();
        for (CollectType c : {CollectType::Tin, CollectType::Tungsten, CollectType::Helium_3})
            resourcesRatio->Add(c, GameConst::Ore_Ratio_settings);
    }
}

bool SpaceBuildInfo::IsRobotItem(eItemType item) const {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return false;
    for (const auto& row : tables->Item_DataTable.Item_Attribute)
        if (row.ItemType == item) return row.ItemUseType == eItemUseType::IUT_Robot;
    return false;
}

void SpaceBuildInfo::AddRobot(eItemType rT, int32_t slotIdx) {
    if (!robotList) return;
    auto slot = std::find_if(robotList->begin(), robotList->end(),
                             [&](const RobotInfo& r) { return r.slotIdx == slotIdx; });
    if (slot == robotList->end()) return;
    const CollectType ore = FindCollectType();
    slot->robotType = rT;
    slot->resourceType = ore;
}

CollectType SpaceBuildInfo::FindCollectType() const {
    constexpr int32_t kOreRobotLimit = 3;
    int32_t tin = 0, tungsten = 0, helium = 0;
    if (robotList)
        for (const RobotInfo& r : *robotList) {
            if (r.resourceType == CollectType::Tin) ++tin;
            if (r.resourceType == CollectType::Tungsten) ++tungsten;
            if (r.resourceType == CollectType::Helium_3) ++helium;
        }
    const int32_t centerLv = commandCenter ? commandCenter->lv : 0;
    // Candidates from the higher kind down, so a tie keeps the higher one.
    CollectType best = CollectType::Tin;
    int32_t fewest = tin;
    if (centerLv >= GameConst::Tungsten_Open_Lv && tungsten < kOreRobotLimit && tungsten <= fewest) {
        best = CollectType::Tungsten;
        fewest = tungsten;
    }
    if (centerLv >= GameConst::Helium3_Open_Lv && helium < kOreRobotLimit && helium <= fewest) {
        best = CollectType::Helium_3;
        fewest = helium;
    }
    return best;
}
