#pragma once
// The main chapters' progress and the resume cache of an interrupted chapter.
#include <cstdint>
#include <optional>

#include "battle/ChapterUpgradeInfo.h"
#include "battle/MainStageContext.h"
#include "battle/skills/DropSkillData.h"
#include "data/save/ChapterBasicInfo.h"
#include "data/save/SaveFields.h"
#include "engine/values/DotNetMap.h"
#include "forces/TowerInfo.h"

class AbilityBaseInfo;

class IngameCacheData {
  public:
    // Sub-records by value, so a copy of the cache is a copy of them.
    using SkillMap = engine::DotNetMap<int32_t, DropSkillData>;
#define IngameCacheData_SAVE_FIELDS(X)                  \
    X(std::optional<ChapterBasicInfo>, chapter)         \
    X(std::optional<MainStageContext>, mainSatageInfo)  \
    X(std::optional<TowerInfo>, towerInfo)              \
    X(std::optional<ChapterUpgradeInfo>, coinAbilityLv) \
    X(SkillMap, skills)                                 \
    X(int64_t, coin)                                    \
    X(int64_t, gold)                                    \
    X(int64_t, dia)                                     \
    X(bool, curSatageLose, false)
    STARHOLD_SAVE_FIELDS(IngameCacheData_SAVE_FIELDS)

    // A new player's record: chapter 1, wave 1, nothing cleared.
    void FirstInit(const AbilityBaseInfo& abil);
    // Clears the resume part (coin levels, position, tower, drop skills, money, loss flag).
    void ClearCashData(const AbilityBaseInfo& abil, int32_t cIdx);
    // Records a best wave of a chapter.
    void SetChapterInfo(int32_t cIdx, int32_t wave);
    // Removes, with a log line each, the drop skills a battle cannot take back: a record without its drop
    // or skill row, or one whose rows the loaded tables no longer hold. Called before a resume takes them.
    void DropSkillsWithoutRows();
};
