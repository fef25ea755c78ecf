/*
 * Keeps the selected and cleared chapters of each dungeon group except the main stage. The select
 * and clear methods call EnsureInit, so the list is filled on first use, and then work on the
 * group's StageContext. Chapter limits are not stored but read from the Dungeon_Stage table when
 * needed.
 */
#include "content/DungeonInfo.h"

#include <algorithm>

#include "data/tables/TableManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"

using DLL_Datatables::eDungeonGroupType;

void DungeonInfo::Init() {
    for (const auto& e : engine::EnumEntries<eDungeonGroupType>()) {
        if (e.value == eDungeonGroupType::DGT_None || e.value == eDungeonGroupType::DGT_MainStage) continue;
        // Groups already in the list keep their progress, so Init can run again and only adds the
        // absent ones.
        if (GetStage(e.value)) continue;
        StageContext stage;
        stage.dungeonType = e.value;
        stage.selectChapterIdx = 1;
        stageInfoList.push_back(stage);
    }
    // Outside the Live server a positive setting marks chapters 1 up to that number as cleared in
    // every group; 3 clears chapters 1, 2 and 3.
    if (ApplicationData::ServerID != GameStarter::ServerUriType::Live &&
        GameStarter::ForcedClearDailyDungeonIdx > 0) {
        for (auto& stage : stageInfoList) {
            for (int32_t i = 1; i <= GameStarter::ForcedClearDailyDungeonIdx; ++i) stage.SetClearChapter(i);
        }
    }
}

// Returns a pointer into stageInfoList, valid only until the list grows. It does not fill the list
// itself, which lets Init use it without calling back into EnsureInit.
StageContext* DungeonInfo::GetStage(eDungeonGroupType type) {
    auto it = std::find_if(stageInfoList.begin(), stageInfoList.end(),
                           [&](const StageContext& s) { return s.dungeonType == type; });
    return it == stageInfoList.end() ? nullptr : &*it;
}

void DungeonInfo::EnsureInit() {
    if (stageInfoList.empty()) Init();
}

int32_t DungeonInfo::GetSelectChapter(eDungeonGroupType dT) {
    EnsureInit();
    const StageContext* stage = GetStage(dT);
    const int32_t selected = stage ? stage->selectChapterIdx : 1;
    const int32_t first = GetFirstChapter(dT);
    const int32_t last = GetLastChapter(dT);
    // Without table rows there is no range to clamp to, so the stored value is returned as it is.
    if (first <= 0 || last <= 0) return selected;
    // The bounds are put in order because std::clamp needs the lower one first and table order
    // need not ascend. With chapters 1 to 10, a stored 12 gives 10; the stored value itself does
    // not change.
    return std::clamp(selected, std::min(first, last), std::max(first, last));
}

int32_t DungeonInfo::GetClearChapter(eDungeonGroupType dT) {
    EnsureInit();
    // Takes the last entry of the list, which is not a search for the highest number; 0 means
    // nothing is cleared.
    for (const auto& stage : stageInfoList)
        if (stage.dungeonType == dT && !stage.clearChapterList.empty()) return stage.clearChapterList.back();
    return 0;
}

bool DungeonInfo::IsClear(eDungeonGroupType dT, int32_t chapter) {
    EnsureInit();
    const StageContext* stage = GetStage(dT);
    return stage && std::find(stage->clearChapterList.begin(), stage->clearChapterList.end(), chapter) !=
                        stage->clearChapterList.end();
}

void DungeonInfo::SetChapter(eDungeonGroupType dT, int32_t chapter) {
    EnsureInit();
    // With no rows for the group the last chapter is 0, so every positive chapter is refused.
    if (chapter > GetLastChapter(dT)) return;
    for (auto& stage : stageInfoList)
        if (stage.dungeonType == dT) stage.SetChapter(chapter);
}

void DungeonInfo::SetClearChapter(eDungeonGroupType dT, int32_t chapter) {
    EnsureInit();
    for (auto& stage : stageInfoList)
        if (stage.dungeonType == dT) stage.SetClearChapter(chapter);
}

int32_t DungeonInfo::GetFirstChapter(eDungeonGroupType dT) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return 0;
    for (const auto& row : tables->Dungeon_DataTable.Dungeon_Stage)
        if (row.DungeonGroupType == dT) return row.Stage;
    return 0;
}

// The last matching row in table order wins, so the rows' order decides the result, not the
// largest Stage.
int32_t DungeonInfo::GetLastChapter(eDungeonGroupType dT) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return 0;
    int32_t last = 0;
    for (const auto& row : tables->Dungeon_DataTable.Dungeon_Stage)
        if (row.DungeonGroupType == dT) last = row.Stage;
    return last;
}
