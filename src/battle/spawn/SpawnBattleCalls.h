#pragma once
// What the wave spawner asks of the running battle: its mode, the per-wave save and the win. The battle
// frame serves these once it exists; until then SpawnBattleCallsStandIn.cpp keeps the mode on a record
// and only counts the calls, so tests can set the one and observe the others.
#include <cstdint>

#include "data/tables/TableEnums.h"

namespace SpawnBattleCalls {

// The battle's mode: DGT_MainStage, DGT_Gold or DGT_Dia.
DLL_Datatables::eDungeonGroupType IngameMode();
// The battle has ended with that result.
void OnIngameEnd(bool isWin);
// The per-wave save after a cleared wave.
void SaveClearWaveData();

// The stand-in's record.
struct Record {
    DLL_Datatables::eDungeonGroupType mode = DLL_Datatables::eDungeonGroupType::DGT_MainStage;
    int32_t winCalls = 0;
    int32_t lossCalls = 0;
    int32_t saveCalls = 0;
};
Record& StandInRecord();

}  // namespace SpawnBattleCalls
