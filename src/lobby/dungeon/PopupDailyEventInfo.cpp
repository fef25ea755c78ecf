/*
 * Fills the daily dungeon list from the dungeon table and passes later changes on to its rows.
 * InitDailyEvent builds the rows that the other methods walk; before it runs they find an empty
 * list and do nothing. Each row holds its own table data and display, so this class only creates,
 * finds and notifies rows.
 */
#include "lobby/dungeon/PopupDailyEventInfo.h"

#include "battle_ui/StoryBoard_Clone.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "lobby/dungeon/DailyDungeonInfoList.h"

// The old rows go before the tables and grid are checked, so if either is missing the list ends up
// empty.
void PopupDailyEventInfo::InitDailyEvent() {
    for (const auto& row : list)
        if (row) engine::Destroy(row->gameObject());
    list.clear();
    const TableManager* tables = TableManager::Instance();
    if (!tables || !grid) return;
    for (const auto& dungeon : tables->Dungeon_DataTable.Dungeon_Attribute) {
        auto* row = GameManager::Instance()->MakeList<DailyDungeonInfoList>(
            grid->gameObject(), DailyDungeonInfoList::kListName, true);
        // Each row comes from the same template, so one failure ends the loop; rows already made
        // stay in the list.
        if (!row) break;
        row->Set(dungeon);
        list.emplace_back(row);
    }
    // The dungeon tutorials spotlight their own dungeon's row; without one running the first row holds
    // the marker.
    DailyDungeonInfoList* marked = list.empty() ? nullptr : list.front().Get();
    // If several rows match the running tutorial, the last one is marked. The TT_None test keeps
    // rows without a tutorial from matching while none is running.
    for (const auto& row : list)
        if (row && row->dungeonData && row->dungeonData->CheckTutorialType == StoryBoard::tutoType &&
            StoryBoard::tutoType != DLL_Datatables::eTutorialType::TT_None)
            marked = row.Get();
    if (marked)
        StoryBoard_Clone::Add(marked->gameObject(),
                              DLL_Datatables::eTotorialActionTargetType::TATT_PopupDailyDungeonList,
                              StoryBoard::eStoryBoardCopyAction::UIButton);
    // Needed after the loop, since the template leaves the grid's own reposition request off.
    grid->Reposition();
}

void PopupDailyEventInfo::ForcedOpen(DLL_Datatables::eDungeonGroupType dT) {
    // A copy: opening the stage popup may change the list.
    const std::vector<engine::Ref<DailyDungeonInfoList>> rows = list;
    // Uses the row's own click handler, so a locked dungeon stays closed here too.
    for (const auto& row : rows)
        if (row && row->dungeonData && row->dungeonData->DungeonGroupType == dT) row->OnClickDungeon();
}

// Empty references are skipped, as a row object may be gone while its entry is still in the list.
void PopupDailyEventInfo::OnSyncAdCount() {
    for (const auto& row : list)
        if (row) row->OnSyncAdCount();
}

void PopupDailyEventInfo::OnUpdateReward(const UpdateRewardData&) {
    for (const auto& row : list)
        if (row) row->OnUpdateReward();
}
