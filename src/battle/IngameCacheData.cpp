#include "battle/IngameCacheData.h"

#include <algorithm>

#include "battle/AbilityBaseInfo.h"
#include "data/tables/TableManager.h"

namespace {

// The index of the table's last chapter, or the given one when the table has none.
int32_t ClampToLastChapter(int32_t cIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables || tables->MainStage_DataTable.Chapter_Attribute.empty()) return cIdx;
    return std::min(cIdx, tables->MainStage_DataTable.Chapter_Attribute.back().ChapterIDX);
}

}  // namespace

void MainStageContext::SetChapter(int32_t chapterId, int32_t wave) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->MainStage_DataTable.Chapter_Attribute) {
        if (row.ChapterIDX != chapterId) continue;
        SetChapter(row, wave);
        return;
    }
}

void IngameCacheData::FirstInit(const AbilityBaseInfo& abil) {
    chapter.emplace();
    chapter->lastSelectChapter = 1;
    coinAbilityLv.emplace();
    coinAbilityLv->Init(abil);
    mainSatageInfo.emplace();
    mainSatageInfo->SetChapter(1, 1);
    towerInfo.emplace();
    towerInfo->Clear();
    skills.Clear();
    coin = gold = dia = 0;
    curSatageLose = false;
}

void IngameCacheData::ClearCashData(const AbilityBaseInfo& abil, int32_t cIdx) {
    const int32_t c = ClampToLastChapter(cIdx);
    if (!coinAbilityLv) coinAbilityLv.emplace();
    coinAbilityLv->Init(abil);
    if (!mainSatageInfo) mainSatageInfo.emplace();
    mainSatageInfo->SetChapter(c, 1);
    if (!towerInfo) towerInfo.emplace();
    towerInfo->Clear();
    skills.Clear();
    coin = gold = dia = 0;
    curSatageLose = false;
}

void IngameCacheData::SetChapterInfo(int32_t cIdx, int32_t wave) {
    if (!chapter) chapter.emplace();
    const int32_t key = ClampToLastChapter(cIdx);
    const int32_t* best = chapter->chapterInfo.Find(key);
    if (!best || *best < wave) chapter->chapterInfo.Set(key, wave);
    curSatageLose = false;
}
