#pragma once
// The daily dungeons' records, one per dungeon kind: the stage each plays next and the stages cleared.
// Every query first makes the records when the list is empty.
#include <cstdint>
#include <vector>

#include "content/StageContext.h"
#include "data/save/SaveFields.h"

class DungeonInfo {
  public:
#define DungeonInfo_SAVE_FIELDS(X) X(std::vector<StageContext>, stageInfoList)
    STARHOLD_SAVE_FIELDS(DungeonInfo_SAVE_FIELDS)

    // A record at stage 1 for every dungeon kind that has none; test builds may force clears.
    void Init();
    StageContext* GetStage(DLL_Datatables::eDungeonGroupType type);
    // The selected stage of the first record of dT; 1 without one. A stored stage outside the dungeon's
    // stages reads as the nearest one, so a battle never asks for a stage row that does not exist.
    int32_t GetSelectChapter(DLL_Datatables::eDungeonGroupType dT);
    // The stage the first record of dT with any clear added last; 0 when none is cleared.
    int32_t GetClearChapter(DLL_Datatables::eDungeonGroupType dT);
    // The first record of dT lists the stage as cleared.
    bool IsClear(DLL_Datatables::eDungeonGroupType dT, int32_t chapter);
    // Every record of dT selects the stage, unless it lies past the dungeon's last stage.
    void SetChapter(DLL_Datatables::eDungeonGroupType dT, int32_t chapter);
    // Every record of dT lists the stage as cleared, once.
    void SetClearChapter(DLL_Datatables::eDungeonGroupType dT, int32_t chapter);
    // Stage of the first Dungeon_Stage row of dT in table order; 0 without rows or tables.
    static int32_t GetFirstChapter(DLL_Datatables::eDungeonGroupType dT);
    // Stage of the last Dungeon_Stage row of dT in table order; 0 without rows or tables.
    static int32_t GetLastChapter(DLL_Datatables::eDungeonGroupType dT);

  private:
    void EnsureInit();
};
