#pragma once
// The main chapters' progress: the last cleared, the one selected and the best wave per chapter.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "engine/values/DotNetMap.h"

class ChapterBasicInfo {
  public:
    using WaveMap = engine::DotNetMap<int32_t, int32_t>;
#define ChapterBasicInfo_SAVE_FIELDS(X) \
    X(int32_t, lastClearChapter) X(int32_t, lastSelectChapter) X(WaveMap, chapterInfo)
    STARHOLD_SAVE_FIELDS(ChapterBasicInfo_SAVE_FIELDS)

    // Clearing the selected chapter selects the next one, never past the table's last chapter.
    void SetClearChapter(int32_t clearChapter);
};
