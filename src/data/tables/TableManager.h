#pragma once
// The read-only table asset: 31 containers, one list of rows per sheet, loaded once and shared.
#include <cstddef>
#include <memory>
#include <string>

#include "data/tables/containers/cAds_DataTable.h"
#include "data/tables/containers/cAttendance_DataTable.h"
#include "data/tables/containers/cChargeReward_DataTable.h"
#include "data/tables/containers/cCostume_DataTable.h"
#include "data/tables/containers/cDraw_DataTable.h"
#include "data/tables/containers/cDropSkill_DataTable.h"
#include "data/tables/containers/cDungeon_DataTable.h"
#include "data/tables/cEffect_DisplayDataTable.h"
#include "data/tables/containers/cEquipSkill_DataTable.h"
#include "data/tables/containers/cEquipment_DataTable.h"
#include "data/tables/containers/cGameOption_DataTable.h"
#include "data/tables/containers/cIAPList_DataTable.h"
#include "data/tables/containers/cInit_DataTable.h"
#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cMainStage_DataTable.h"
#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "data/tables/containers/cMission_DataTable.h"
#include "data/tables/containers/cMonster_DataTable.h"
#include "data/tables/containers/cOre_DataTable.h"
#include "data/tables/containers/cPass_DataTable.h"
#include "data/tables/containers/cPattern_DataTable.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cResearchPickSkill_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cRobot_DataTable.h"
#include "data/tables/containers/cSecondFinance_DataTable.h"
#include "data/tables/containers/cShop_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "data/tables/containers/cTimeBox_DataTable.h"
#include "data/tables/containers/cTower_DataTable.h"
#include "data/tables/containers/cTutorial_DataTable.h"

// Every container field in its fixed order, in three parts so that the generated sheet code compiles
// in three translation units.
// clang-format off
#define STARHOLD_TABLE_CONTAINERS_1(X)                                                                       \
    X(Ads_DataTable) X(Attendance_DataTable) X(ChargeReward_DataTable) X(Costume_DataTable)                  \
    X(Draw_DataTable) X(DropSkill_DataTable) X(Dungeon_DataTable) X(Effect_DisplayDataTable)                 \
    X(Equipment_DataTable) X(EquipSkill_DataTable) X(GameOption_DataTable)
#define STARHOLD_TABLE_CONTAINERS_2(X)                                                                       \
    X(IAPList_DataTable) X(Init_DataTable) X(Item_DataTable) X(MainStage_DataTable)                          \
    X(MiningBuilding_DataTable) X(Mission_DataTable) X(Monster_DataTable) X(Ore_DataTable) X(Pass_DataTable) \
    X(Pattern_DataTable)
#define STARHOLD_TABLE_CONTAINERS_3(X)                                                                       \
    X(PickSkill_DataTable) X(ResearchPickSkill_DataTable) X(Reward_DataTable) X(Robot_DataTable)             \
    X(SecondFinance_DataTable) X(Shop_DataTable) X(Skill_DataTable) X(TimeBox_DataTable) X(Tower_DataTable)  \
    X(Tutorial_DataTable)
#define STARHOLD_TABLE_CONTAINERS(X) \
    STARHOLD_TABLE_CONTAINERS_1(X) STARHOLD_TABLE_CONTAINERS_2(X) STARHOLD_TABLE_CONTAINERS_3(X)
// clang-format on

class TableManager {
  public:
#define STARHOLD_TABLE_CONTAINER_FIELD_(Name) DLL_Datatables::c##Name Name;
    STARHOLD_TABLE_CONTAINERS(STARHOLD_TABLE_CONTAINER_FIELD_)
#undef STARHOLD_TABLE_CONTAINER_FIELD_

    TableManager() = default;
    // Lookups point into the sheets, so a copy would point into the original.
    TableManager(const TableManager&) = delete;
    TableManager& operator=(const TableManager&) = delete;

    // The shared asset, loaded from AssetDirectory() on first use; none when it does not load (the
    // reason is LastLoadError(), logged once). A failed load stays failed until ResetInstance or
    // SetAssetDirectory.
    static TableManager* Instance();
    // The preparation step run at every title load: rebuilds the derived lookups of the ChargeReward,
    // Mission, ResearchPickSkill, Tower and Tutorial containers, in that order. Throws
    // DLL_Datatables::TablePrepareError when a lookup cannot be built.
    void OnOptimize();

    struct LoadResult {
        std::unique_ptr<TableManager> tables;  // none on failure
        std::string error;                     // one line naming file, line and column
        bool ok() const { return tables != nullptr; }
    };
    // Reads every sheet file under the directory (<dir>/<Container>/<Sheet>.tsv); stops at the first
    // problem. Lookups are left empty until OnOptimize.
    static LoadResult Load(const std::string& directory);

    // The folder Instance() loads from: AssetRoot::Tables() unless set otherwise (an empty folder
    // name goes back to it).
    static std::string AssetDirectory();
    static void SetAssetDirectory(std::string directory);
    static const std::string& LastLoadError();
    // Test hooks: replace or drop the cached asset.
    static void SetInstance(std::unique_ptr<TableManager> tables);
    static void ResetInstance();

    // Rows in all sheets.
    std::size_t TotalRowCount() const;
};
