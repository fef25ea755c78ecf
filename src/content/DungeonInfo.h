#pragma once
// The daily dungeons' records, one per dungeon kind.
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
};
