/*
 * Fills the construction popup with a row for each type except the command center and keeps the
 * rows current. InitConstruction rebuilds the list for a slot; afterwards resource changes and
 * finished constructions only redraw the existing rows, and a started construction closes the
 * popup.
 */
#include "mining/building/PopupBuildingConstruction.h"

#include "battle_ui/StoryBoard_Clone.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "mining/building/BuildingConstructionList.h"

using namespace DLL_Datatables;

void PopupBuildingConstruction::InitConstruction(int32_t buildIdx, bool isScrollReset) {
    buildingIdx = buildIdx;
    // The old rows carry the previous slot, so they go first, even if missing tables or a missing
    // grid then leave the list empty.
    for (const auto& row : buildingList)
        if (row) engine::Destroy(row->gameObject());
    buildingList.clear();
    const TableManager* tables = TableManager::Instance();
    if (!tables || !grid) return;
    GameManager* gm = GameManager::Instance();
    for (const auto& attr : tables->MiningBuilding_DataTable.Building_Attribute) {
        if (attr.BuildingType == eBuildingType::BT_CommandCenter) continue;
        auto* row = gm->MakeList<BuildingConstructionList>(grid->gameObject(), kRowList, true);
        // Rows made before a failure are kept and still laid out below.
        if (!row) break;
        row->Init(attr, buildIdx);
        if (attr.BuildingType == eBuildingType::BT_TungstenCenter)
            StoryBoard_Clone::Add(row->gameObject(), eTotorialActionTargetType::TATT_SpaceMining_Tungsten,
                                  StoryBoard::eStoryBoardCopyAction::None);
        buildingList.emplace_back(row);
    }
    // Laid out once all rows are in, and before the scroll reset, which depends on the final
    // layout.
    grid->Reposition();
    if (isScrollReset && scrollview) scrollview->ResetPosition();
}

void PopupBuildingConstruction::SyncRows() {
    for (const auto& row : buildingList)
        if (row) row->SyncBtn();
}

void PopupBuildingConstruction::OnStartConstructing(BuildingInfo& info) {
    (void)info;
    ClosePopup();
}

void PopupBuildingConstruction::OnFinishConstructing(BuildingInfo& info) {
    (void)info;
    // Rows that showed the notice about a running construction can offer their button again.
    SyncRows();
}

void PopupBuildingConstruction::OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                                       const cItem_Attribute& attr,
                                                       const cRandomReward& reward) {
    (void)trans;
    (void)attr;
    (void)reward;
    SyncRows();
}
