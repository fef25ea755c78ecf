/*
 * Completes the saved mining base and carries out changes to its robots and buildings. Init fills
 * absent or short lists, turns the time since quitTime into offline seconds, and seeds starting
 * robots only when no robot list was saved. AddRobot then gets its slot from FindRobot and its ore
 * from FindCollectType, which counts the ores the slots already carry. Lookups by index compare
 * the stored index, not the position, and an absent list counts as no match.
 */
#include "mining/SpaceBuildInfo.h"

#include <algorithm>

#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"

using namespace DLL_Datatables;

void SpaceBuildInfo::Init() {
    if (!buildings) buildings.emplace();
    if (!commandCenter) {
        commandCenter.emplace();
        commandCenter->buildingIdx = 1000;
        commandCenter->eBtype = eBuildingType::BT_CommandCenter;
        commandCenter->lv = 1;
    }
    // Only tops the list up, so saved buildings stay and each new slot's index equals its
    // position.
    while (static_cast<float>(buildings->size()) < GameConst::Building_Max_Count) {
        BuildingInfo slot;
        slot.buildingIdx = static_cast<int32_t>(buildings->size());
        buildings->push_back(slot);
    }
    // A damaged or hand-edited document may hold a negative count; nothing can be owed below 0.
    if (offRewardTimeSec < 0) offRewardTimeSec = 0;
    if (!IsMinDate(quitTime)) {
        double seconds = (engine::DeviceClock::Now() - quitTime).TotalSeconds();
        // A clock set back after the quit makes the span negative: no time passed for the robots.
        seconds = std::clamp<double>(seconds, 0.0, GameConst::Offline_Reward_Max_Time_Sec);
        // The cast drops the fraction, so 59.9 s credits 59. The sum with seconds not yet
        // collected is capped again in PlusOffRewardTimeSec.
        PlusOffRewardTimeSec(static_cast<int32_t>(seconds));
        // Clearing the time keeps a second Init from crediting the same span again.
        quitTime = engine::DateTime::MinValue();
    }

    // Noted before the list is created, because afterwards a fresh list and a saved one look
    // alike.
    const bool newList = !robotList;
    if (newList) robotList.emplace();
    while (static_cast<int32_t>(robotList->size()) < GameConst::Mining_Robot_Max_Count) {
        RobotInfo slot;
        slot.slotIdx = static_cast<int32_t>(robotList->size());
        robotList->push_back(slot);
    }
    if (newList) {
        if (const TableManager* tables = TableManager::Instance()) {
            // The cursor runs on across the item rows: with Values 2 and 1 the first row fills
            // slots 0 and 1, the second slot 2.
            int32_t cursor = 0;
            for (const auto& row : tables->Init_DataTable.Init_Item) {
                if (!IsRobotItem(row.ItemType)) continue;
                for (int32_t n = 0; static_cast<float>(n) < row.Value; ++n) {
                    auto slot = std::find_if(robotList->begin(), robotList->end(),
                                             [&](const RobotInfo& r) { return r.slotIdx == cursor; });
                    // Once the slots run out this ends the current row, and later rows stop at
                    // their first lookup.
                    if (slot == robotList->end()) break;
                    slot->robotType = row.ItemType;
                    slot->resourceType = CollectType::Tin;
                    ++cursor;
                }
            }
        }
    }

    // Ratios that were saved stay as they are; the default is for a base that has none yet.
    if (!resourcesRatio) {
        resourcesRatio.emplace();
        for (CollectType c : {CollectType::Tin, CollectType::Tungsten, CollectType::Helium_3})
            resourcesRatio->Add(c, GameConst::Ore_Ratio_settings);
    }
}

// The first attribute row with this type decides. An item without a row, or a call before the
// tables exist, counts as no robot.
bool SpaceBuildInfo::IsRobotItem(eItemType item) const {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return false;
    for (const auto& row : tables->Item_DataTable.Item_Attribute)
        if (row.ItemType == item) return row.ItemUseType == eItemUseType::IUT_Robot;
    return false;
}

bool SpaceBuildInfo::AddRobot(eItemType rT, int32_t slotIdx) {
    RobotInfo* slot = FindRobot(slotIdx);
    if (!slot) {
        engine::Debug::LogWarning(engine::Format("AddRobot: no robot slot {0}; the {1} is not placed",
                                                 slotIdx, engine::EnumName(rT)));
        return false;
    }
    if (slot->robotType != eItemType::IT_None) {
        engine::Debug::LogWarning(
            engine::Format("AddRobot: robot slot {0} already holds a {1}; the {2} is not placed", slotIdx,
                           engine::EnumName(slot->robotType), engine::EnumName(rT)));
        return false;
    }
    // Chosen before the slot is filled, so the counts cover only what was placed earlier.
    const CollectType ore = FindCollectType();
    slot->robotType = rT;
    slot->resourceType = ore;
    return true;
}

// The pointer leads into the list itself: writes through it change the base, and it must not be
// kept across ShiftRobots, which moves robots between elements.
RobotInfo* SpaceBuildInfo::FindRobot(int32_t slotIdx) {
    if (!robotList) return nullptr;
    auto slot = std::find_if(robotList->begin(), robotList->end(),
                             [&](const RobotInfo& r) { return r.slotIdx == slotIdx; });
    return slot == robotList->end() ? nullptr : &*slot;
}

BuildingInfo* SpaceBuildInfo::FindBuilding(int32_t buildingIdx) {
    // The command center lives outside the building list, so it is compared first.
    if (commandCenter && commandCenter->buildingIdx == buildingIdx) return &*commandCenter;
    if (!buildings) return nullptr;
    auto slot = std::find_if(buildings->begin(), buildings->end(),
                             [&](const BuildingInfo& b) { return b.buildingIdx == buildingIdx; });
    return slot == buildings->end() ? nullptr : &*slot;
}

void SpaceBuildInfo::RemoveRobot(int32_t slotIdx) {
    if (RobotInfo* slot = FindRobot(slotIdx)) {
        slot->robotType = eItemType::IT_None;
        // The ore must go together with the robot: FindCollectType counts by ore alone and would
        // still count the emptied slot.
        slot->resourceType = CollectType::None;
    }
}

RobotInfo* SpaceBuildInfo::GetEmptyRobotSlot(int32_t maxCnt) {
    if (!robotList) return nullptr;
    for (size_t i = 0; i < robotList->size(); ++i) {
        if ((*robotList)[i].robotType != eItemType::IT_None) continue;
        // Only the first empty slot matters, since later ones lie further back. With positions 0
        // to 3 taken and maxCnt 4, the empty slot at 4 gives null.
        return static_cast<int64_t>(i) < maxCnt ? &(*robotList)[i] : nullptr;
    }
    return nullptr;
}

void SpaceBuildInfo::ShiftRobots() {
    if (!robotList) return;
    const size_t before = robotList->size();
    std::erase_if(*robotList, [](const RobotInfo& r) { return r.robotType == eItemType::IT_None; });
    // Erasing shortened the list; resizing puts the lost slots back as empty ones at the end.
    // Robots A, empty, B, empty become A, B, empty, empty.
    robotList->resize(before);
    // Needed after the move, because lookups go by slotIdx and the moved robots still carry their
    // old ones.
    for (size_t i = 0; i < robotList->size(); ++i) (*robotList)[i].slotIdx = static_cast<int32_t>(i);
}

void SpaceBuildInfo::ChangeRobotResource(int32_t slotIdx, CollectType cT) {
    if (RobotInfo* slot = FindRobot(slotIdx)) slot->resourceType = cT;
}

void SpaceBuildInfo::AddConstruct(eBuildingType bT, int32_t buildingIdx) {
    if (!buildings) return;
    // Searches the list alone, so the command center is not reached from here. The slot's former
    // type is overwritten, which leaves choosing a free slot to the caller.
    auto slot = std::find_if(buildings->begin(), buildings->end(),
                             [&](const BuildingInfo& b) { return b.buildingIdx == buildingIdx; });
    if (slot == buildings->end()) return;
    slot->eBtype = bT;
    slot->StartConstructing();
}

void SpaceBuildInfo::RemoveConstruct(int32_t buildingIdx) {
    if (!buildings) return;
    auto slot = std::find_if(buildings->begin(), buildings->end(),
                             [&](const BuildingInfo& b) { return b.buildingIdx == buildingIdx; });
    if (slot != buildings->end()) slot->SetDemolition();
}

// With both higher ores open, counts of 2 tin, 2 tungsten and 2 helium-3 give helium-3; 0, 0 and 1
// give tungsten; 5, 3 and 3 give tin, as tin has no limit and is the fallback.
CollectType SpaceBuildInfo::FindCollectType() const {
    constexpr int32_t kOreRobotLimit = 3;
    int32_t tin = 0, tungsten = 0, helium = 0;
    if (robotList)
        for (const RobotInfo& r : *robotList) {
            if (r.resourceType == CollectType::Tin) ++tin;
            if (r.resourceType == CollectType::Tungsten) ++tungsten;
            if (r.resourceType == CollectType::Helium_3) ++helium;
        }
    // Without a command center the level counts as 0.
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
