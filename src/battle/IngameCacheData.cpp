/*
 * Keeps the player's best wave per chapter next to the state needed to resume a chapter. FirstInit
 * replaces every part, while ClearCashData resets just the resume part and leaves the best waves
 * alone. Chapter indexes passed to ClearCashData and SetChapterInfo are first held to the last
 * chapter in the tables, so finishing the final chapter does not lead past it.
 */
#include "battle/IngameCacheData.h"

#include <algorithm>
#include <vector>

#include "battle/AbilityBaseInfo.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"

namespace {

// The index of the table's last chapter, or the given one when the table has none.
int32_t ClampToLastChapter(int32_t cIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables || tables->MainStage_DataTable.Chapter_Attribute.empty()) return cIdx;
    // Takes the last row as the highest chapter, so the rows must be in rising order. If it is 20,
    // then 21 becomes 20 and 7 stays 7.
    return std::min(cIdx, tables->MainStage_DataTable.Chapter_Attribute.back().ChapterIDX);
}

}  // namespace

// An unknown chapter, or no tables, leaves the position as it was, and the caller is not told.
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
    // Replaces the record even when there is one, so earlier best waves are lost here.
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
    // The parts are optional in the save, so a missing one is made before it is reset.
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
    // Only a better wave is stored: with 12 on record, 9 changes nothing and 15 replaces it. A
    // clamped index competes with the last chapter's own record.
    if (!best || *best < wave) chapter->chapterInfo.Set(key, wave);
    // Cleared even when the wave is no new best.
    curSatageLose = false;
}

void IngameCacheData::DropSkillsWithoutRows() {
    const TableManager* tables = TableManager::Instance();
    // Keys are gathered first, because removing entries inside the loop would disturb the map
    // being walked.
    std::vector<int32_t> gone;
    for (const auto& [idx, data] : skills) {
        bool known = data.dropAttr && data.attribute;
        // Without tables the record's own rows decide alone.
        if (known && tables) {
            const auto& drops = tables->DropSkill_DataTable.DropSkill_Attribute;
            const auto& rows = tables->Skill_DataTable.Skill_Attribute;
            auto same = [&](const auto& r) { return r.SkillIDX == data.skillIdx; };
            known =
                std::any_of(drops.begin(), drops.end(), same) && std::any_of(rows.begin(), rows.end(), same);
        }
        if (!known) gone.push_back(idx);
    }
    for (int32_t idx : gone) {
        engine::Debug::LogWarning(engine::Format(
            "IngameCacheData: the cached drop skill {0} has no rows in the tables; it is dropped", idx));
        skills.Remove(idx);
    }
}
