#pragma once
// One daily dungeon's record: the selected stage and the stages cleared.
#include <cstdint>
#include <vector>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class StageContext {
  public:
#define StageContext_SAVE_FIELDS(X)                                                                     \
    X(DLL_Datatables::eDungeonGroupType, dungeonType, DLL_Datatables::eDungeonGroupType::DGT_MainStage) \
    X(int32_t, selectChapterIdx)                                                                        \
    X(std::vector<int32_t>, clearChapterList)
    STARHOLD_SAVE_FIELDS(StageContext_SAVE_FIELDS)

    void SetChapter(int32_t chapterId) {
        selectChapterIdx = chapterId;
    }
    // Adds the stage unless it is listed.
    void SetClearChapter(int32_t chapterId);
};
