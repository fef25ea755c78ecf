#pragma once
// A block of stats: one level record per ability type. The player's block stands on the upgrade rows
// at gold plus coin level; an enemy's on its monster row scaled by its wave.
#include <cstdint>
#include <vector>

#include "battle/ChapterUpgradeInfo.h"
#include "battle/LvInfo.h"
#include "battle/spawn/EnemySpawnController.h"
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DotNetMap.h"

class AbilityBaseInfo;
namespace DLL_Datatables {
struct cInit_Ability;
struct cMonster;
}  // namespace DLL_Datatables

class StatusBase {
  public:
    using StatusMap = engine::DotNetMap<DLL_Datatables::eAbilityType, LvInfo>;
#define StatusBase_SAVE_FIELDS(X) X(StatusMap, dicCurLvStatus)
    STARHOLD_SAVE_FIELDS(StatusBase_SAVE_FIELDS)

    // A zero record for every ability type, in enum order.
    StatusBase();
    // As the empty block, then each row's ability at its gold level (value 0 without an upgrade row).
    explicit StatusBase(const std::vector<DLL_Datatables::cInit_Ability>& rows);
    // An enemy's block: the monster row scaled by the wave's rates (all rates 1 without a wave).
    StatusBase(const DLL_Datatables::cMonster& mon, const EnemySpawnController::cChapterWave* wave);
    // A copy (StatusBase(s)) holds records of its own: LvInfo is a value, so copying is deep.

    // This map becomes a deep copy of s's, in s's order.
    void CopyTo(const StatusBase& s);
    // Rebuilt from the lobby levels: exactly the abilities of the level map, in its order.
    void Init(const AbilityBaseInfo& abilityBase);
    void SetStatus(DLL_Datatables::eAbilityType a, int32_t gl, int32_t cl, float v);
    // Gold level and its row's value; the coin level stays.
    void SetStatusFromData(DLL_Datatables::eAbilityType a, int32_t gl);
    // Each entry of c in its order (AddCoinLvData of one ability).
    void AddCoinLvData(const ChapterUpgradeInfo& c);
    // Moves the stat to the row at gold level + c.curLv; without such a row (or a record of a) the stat
    // stays as it is.
    void AddCoinLvData(DLL_Datatables::eAbilityType a, const ChapterUpgradeInfo::CoinUpgradeInfo& c);
    void AddStatus(DLL_Datatables::eAbilityType a, float v);

    // Gold plus coin level; 0 for an ability without a record.
    int32_t GetCurrentLv(DLL_Datatables::eAbilityType a) const;
    // The stat with its coin levels; 0 for an ability without a record.
    float GetValue(DLL_Datatables::eAbilityType a) const;
    // The upgrade row's value at the gold level alone; 0 without a row.
    float GetGoldValue(DLL_Datatables::eAbilityType a) const;
    // Gold plus coin level has reached the table's top level.
    bool IsMaxLv(DLL_Datatables::eAbilityType a) const;
};
