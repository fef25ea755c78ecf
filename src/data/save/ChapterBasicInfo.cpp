/*
 * Moves the chapter selection and the last cleared chapter forward after a win.
 */
#include "data/save/ChapterBasicInfo.h"

#include "data/tables/TableManager.h"

void ChapterBasicInfo::SetClearChapter(int32_t clearChapter) {
    if (clearChapter == lastSelectChapter) lastSelectChapter = clearChapter + 1;
    if (const TableManager* tables = TableManager::Instance()) {
        const auto& rows = tables->MainStage_DataTable.Chapter_Attribute;
        // If the last row is chapter 10, clearing 10 selects 11, which is brought back to 10.
        if (!rows.empty() && lastSelectChapter > rows.back().ChapterIDX)
            lastSelectChapter = rows.back().ChapterIDX;
    }
    lastClearChapter = clearChapter;
}
