/*
 * Declares five research sheets and one lookup, upgradeLvData, which OnOptimize fills from
 * ResearchPickSkill_LevelUp. PickSkillIDX appears in each sheet except ResearchPickSkill_Upgrade,
 * whose costs go by SkillLV with no skill column, so one cost row serves all skills at that level.
 * The lookup keeps pointers to sheet rows, so it holds good while those rows stay where they are.
 */
#pragma once
// Pick-skill research: the researchable skills, effects per level, costs and texts.
#include <utility>
#include <vector>

#include "data/tables/TableRows.h"
#include "engine/values/DotNetMap.h"

namespace DLL_Datatables {

// clang-format off
#define cResearchPickSkill_List_COLUMNS(X)                                                                   \
    X(int32_t, PickSkillIDX) X(int32_t, EvolutionPickSkillIDX) X(int32_t, OderId) X(int32_t, NameKey)        \
    X(std::string, MainSkillImage)
STARHOLD_ROW(cResearchPickSkill_List)

#define cResearchPickSkill_LevelUp_COLUMNS(X)                                                                \
    X(int32_t, PickSkillIDX) X(int32_t, Level) X(eEffectType, EffectType1) X(float, Value1)                  \
    X(eEffectType, EffectType2) X(float, Value2) X(eEffectType, EffectType3) X(float, Value3)                \
    X(eEffectType, EffectType4) X(float, Value4) X(eEffectType, EffectType5) X(float, Value5)                \
    X(eEffectType, EffectType6) X(float, Value6) X(eEffectType, EffectType7) X(float, Value7)
STARHOLD_ROW(cResearchPickSkill_LevelUp)

#define cResearchPickSkill_Upgrade_COLUMNS(X) X(int32_t, SkillLV) X(int32_t, Cost1) X(int32_t, Cost2)
STARHOLD_ROW(cResearchPickSkill_Upgrade)

#define cResearchPickSkill_Display_COLUMNS(X)                                                                \
    X(int32_t, PickSkillIDX) X(int32_t, PickSkillLv) X(int32_t, ExplainKey) X(std::string, SkillImage)       \
    X(bool, EvolutionPickSkill)
STARHOLD_ROW(cResearchPickSkill_Display)

#define cResearchPickSkill_MainDisplay_COLUMNS(X) X(int32_t, PickSkillIDX) X(int32_t, ExplainKey)
STARHOLD_ROW(cResearchPickSkill_MainDisplay)

#define cResearchPickSkill_DataTable_SHEETS(S, C)                                                            \
    S(C, ResearchPickSkill_List) S(C, ResearchPickSkill_LevelUp) S(C, ResearchPickSkill_Upgrade)             \
    S(C, ResearchPickSkill_Display) S(C, ResearchPickSkill_MainDisplay)
// clang-format on

class cResearchPickSkill_DataTable {
  public:
    cResearchPickSkill_DataTable_SHEETS(STARHOLD_SHEET_FIELD, ResearchPickSkill_DataTable)

        // PickSkillIDX to its level-up rows; a row's position is its research level.
        engine::DotNetMap<int32_t, std::vector<const cResearchPickSkill_LevelUp*>> upgradeLvData;

    // Appends rows in sheet order without reading Level, so the sheet must list each skill's
    // levels in rising order from 0 for position to equal level. Rows of levels 0, 1, 2 put level
    // 2 at position 2; rows in the order 0, 2, 1 would put it at position 1.
    void OnOptimize();
};

}  // namespace DLL_Datatables
