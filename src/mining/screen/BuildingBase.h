#pragma once
// A building drawn on the base screen: the command center (home of the robots, with their unloading
// and spawn points) or one of the decorative center buildings that open with the command-center level.
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class BuildingInfo;
class ObjectPoolReturn;

class BuildingBase : public engine::Component {
  public:
    // Which building this object shows; set by the layout.
    DLL_Datatables::eBuildingType eBType = DLL_Datatables::eBuildingType::BT_None;
    // Unloading and spawn points (command center only).
    std::vector<engine::Ref<engine::Transform>> posList;
    // Shown while the building is locked.
    engine::Ref<engine::GameObject> lockObj;
    // A robot is unloading here; the robots take turns through it.
    bool isWaiting = false;
    engine::Ref<engine::ui::Label> curLv;
    // The command center's construction countdown.
    engine::Ref<engine::GameObject> timeObj;
    engine::Ref<engine::ui::Label> upgradeTime;
    // Rows of the loaded tables; null when the tables have none.
    const DLL_Datatables::cBuilding_Attribute* attr = nullptr;
    const DLL_Datatables::cBuilding_Lv* nextLvData = nullptr;
    // The pooled effect shown while the command center is under construction.
    engine::Ref<ObjectPoolReturn> constructingEffect;

    // Reads the rows and the save document again and redraws lock, level and countdown.
    void Init();
    // Command center: the mining chapter is cleared; others: the command-center level reaches OpenLv.
    bool IsOpen() const;
    // Command center: the mining chapter; tungsten and helium-3 centers their constants; others their row.
    int32_t OpenLv() const;
    // Command center only: redraws the countdown, which completes a construction whose time is up.
    void OnUpdateTimer();
    bool IsCommandCenter() const { return eBType == DLL_Datatables::eBuildingType::BT_CommandCenter; }

    // The save document's command center, or null before the document has one.
    static BuildingInfo* CommandCenter();
    // The command center's completed level; 0 without one.
    static int32_t CommandCenterLv();
};
