/*
 * Appends a stage id only when absent, so repeated clears add nothing.
 */
#include "content/StageContext.h"

#include <algorithm>

void StageContext::SetClearChapter(int32_t chapterId) {
    if (std::find(clearChapterList.begin(), clearChapterList.end(), chapterId) == clearChapterList.end())
        clearChapterList.push_back(chapterId);
}
