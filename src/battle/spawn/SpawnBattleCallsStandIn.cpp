// Stand-in until the battle frame serves the mode and the end operations: a record, reset with the engine.
#include "battle/spawn/SpawnBattleCalls.h"

#include "engine/core/Engine.h"

namespace SpawnBattleCalls {

Record& StandInRecord() {
    static Record record;
    static const int hook = engine::Engine::AddResetHook([] { record = Record{}; });
    (void)hook;
    return record;
}

DLL_Datatables::eDungeonGroupType IngameMode() {
    return StandInRecord().mode;
}

void OnIngameEnd(bool isWin) {
    if (isWin)
        ++StandInRecord().winCalls;
    else
        ++StandInRecord().lossCalls;
}

void SaveClearWaveData() {
    ++StandInRecord().saveCalls;
}

}  // namespace SpawnBattleCalls
