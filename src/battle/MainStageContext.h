#pragma once
// The main chapter and wave to play or resume.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/containers/cMainStage_DataTable.h"

class MainStageContext {
  public:
    // curWave counts from 1.
#define MainStageContext_SAVE_FIELDS(X) X(int32_t, chapterIdx) X(int32_t, maxWave) X(int32_t, curWave)
    STARHOLD_SAVE_FIELDS(MainStageContext_SAVE_FIELDS)

    // From the first chapter row of that index; unchanged when there is none.
    void SetChapter(int32_t chapterId, int32_t wave);
    void SetChapter(const DLL_Datatables::cChapter_Attribute& cAtt, int32_t wave) {
        chapterIdx = cAtt.ChapterIDX;
        maxWave = cAtt.MaxWave;
        curWave = wave;
    }
    void CopyTo(const MainStageContext& m) {
        chapterIdx = m.chapterIdx;
        maxWave = m.maxWave;
        curWave = m.curWave;
    }
};
