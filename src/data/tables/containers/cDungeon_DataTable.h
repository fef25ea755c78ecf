/*
 * Declares the row classes of three dungeon sheets and their container. DungeonGroupType is the
 * column common to all three; Dungeon_Stage adds Stage and Dungeon_Wave adds Wave, and neither
 * sheet refers to the other's number.
 */
#pragma once
// The daily dungeons with their stages and waves.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cDungeon_Attribute_COLUMNS(X)                                                                        \
    X(eDungeonGroupType, DungeonGroupType) X(eItemType, SecondFinance) X(eAdsType, TicketChargeAdsType)      \
    X(std::string, SimbolIcon) X(std::string, BannerImage) X(std::string, PopupImage) X(int32_t, NameKey)    \
    X(int32_t, ExplainKey) X(int32_t, ClearTimeSec) X(int32_t, MaxClearChapter)                              \
    X(eTutorialType, CheckTutorialType) X(std::string, SceneName) X(int32_t, PickSkillGroupIDX)
// The column names are the header text as well, compared exactly, so renaming a field such as
// SimbolIcon means changing the sheet file too.
STARHOLD_ROW(cDungeon_Attribute)

#define cDungeon_Stage_COLUMNS(X)                                                                            \
    X(eDungeonGroupType, DungeonGroupType) X(int32_t, Stage) X(float, ATKRate) X(float, HPRate)              \
    X(int32_t, FirstClearRewardIDX) X(int32_t, ClearReward)
STARHOLD_ROW(cDungeon_Stage)

#define cDungeon_Wave_COLUMNS(X)                                                                             \
    X(eDungeonGroupType, DungeonGroupType) X(int32_t, Wave) X(float, BGMoveSpd) X(eWaveType, WaveType)       \
    X(int32_t, PatternGroupIDX)
STARHOLD_ROW(cDungeon_Wave)

#define cDungeon_DataTable_SHEETS(S, C) S(C, Dungeon_Attribute) S(C, Dungeon_Stage) S(C, Dungeon_Wave)
// clang-format on

class cDungeon_DataTable {
  public:
    // Each vector must keep its sheet's name, because the registry reaches it as a member, for
    // example Dungeon_DataTable.Dungeon_Wave.
    cDungeon_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Dungeon_DataTable)
};

}  // namespace DLL_Datatables
