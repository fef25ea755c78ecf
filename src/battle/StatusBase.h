#pragma once
// A block of stats: one level record per ability type.
#include <cstdint>

#include "battle/LvInfo.h"
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DotNetMap.h"

class AbilityBaseInfo;

class StatusBase {
  public:
    using StatusMap = engine::DotNetMap<DLL_Datatables::eAbilityType, LvInfo>;
#define StatusBase_SAVE_FIELDS(X) X(StatusMap, dicCurLvStatus)
    STARHOLD_SAVE_FIELDS(StatusBase_SAVE_FIELDS)

    // A zero record for every ability type, in enum order.
    StatusBase();
    // Rebuilt from the lobby levels: exactly the abilities of the level map, in its order.
    void Init(const AbilityBaseInfo& abilityBase);
    void SetStatus(DLL_Datatables::eAbilityType a, int32_t gl, int32_t cl, float v);
    void SetStatusFromData(DLL_Datatables::eAbilityType a, int32_t gl);
    float GetValue(DLL_Datatables::eAbilityType a) const;
    int32_t GetCurrentLv(DLL_Datatables::eAbilityType a) const;
};
