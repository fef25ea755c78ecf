/*
 * Declares three row types from column lists and a container with one field per sheet.
 * Chapter_Attribute and Chapter_Wave share ChapterIDX, and MonsterDisplayGroup links a chapter to
 * its Chapter_MonsterDisplay rows. Each column is written once, as a type and name pair, and the
 * macros work from that list, so a column is added or renamed in one place.
 */
#pragma once
// The main chapters, their waves and the monsters shown on their planets.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cChapter_Attribute_COLUMNS(X)                                                                        \
    X(int32_t, ChapterIDX) X(int32_t, MaxWave) X(int32_t, FirstClearRewardIDX) X(int32_t, ClearReward)       \
    X(int32_t, ClearFailReward) X(std::string, SceneName) X(std::string, PrefabName) X(int32_t, NameKey)     \
    X(int32_t, ExplainKey) X(int32_t, InitCoin) X(int32_t, MonsterDisplayGroup)                              \
    X(int32_t, PickSkillGroupIDX)
// The keys are plain int32_t, so the compiler cannot tell a ChapterIDX from a MonsterDisplayGroup
// or a NameKey, and passing the wrong one still builds.
STARHOLD_ROW(cChapter_Attribute)

#define cChapter_Wave_COLUMNS(X)                                                                             \
    X(int32_t, ChapterIDX) X(int32_t, Wave) X(float, MoveSPD) X(eWaveType, WaveType)                         \
    X(int32_t, PatternGroupIDX) X(float, ATKRate) X(float, HPRate) X(float, DEFRate) X(float, ExpRate)       \
    X(float, CoinRate) X(float, GoldRate) X(float, MoveRate) X(int32_t, ClearReward)
STARHOLD_ROW(cChapter_Wave)

#define cChapter_MonsterDisplay_COLUMNS(X)                                                                   \
    X(int32_t, MonsterDisplayGroup) X(int32_t, MonsterIDX) X(std::string, AniType)
STARHOLD_ROW(cChapter_MonsterDisplay)

#define cMainStage_DataTable_SHEETS(S, C)                                                                    \
    S(C, Chapter_Attribute) S(C, Chapter_Wave) S(C, Chapter_MonsterDisplay)
// clang-format on

class cMainStage_DataTable {
  public:
    // No semicolon follows the call, so the expansion has to close its last field itself.
    cMainStage_DataTable_SHEETS(STARHOLD_SHEET_FIELD, MainStage_DataTable)
};

}  // namespace DLL_Datatables
