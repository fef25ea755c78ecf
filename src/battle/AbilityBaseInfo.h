#pragma once
// The lobby's gold-bought ability levels and the stat block kept in step with them.
#include <cstdint>

#include "battle/StatusBase.h"
#include "data/save/SaveFields.h"
#include "engine/values/DotNetMap.h"

class AbilityBaseInfo {
  public:
    using LevelMap = engine::DotNetMap<DLL_Datatables::eAbilityType, int32_t>;
#define AbilityBaseInfo_SAVE_FIELDS(X) X(LevelMap, dicAbilityLv) X(StatusBase, statusData)
    STARHOLD_SAVE_FIELDS(AbilityBaseInfo_SAVE_FIELDS)

    // Completes the levels from the start-up rows (held levels stay) and rebuilds the stat block.
    void Init();
    // The gold level has reached the ability's GoldMaxLv (0 without rows: nothing to buy with gold).
    bool IsGoldMaxLv(DLL_Datatables::eAbilityType a) const;
    void SetLv(DLL_Datatables::eAbilityType a, int32_t lv);
    void AddLv(DLL_Datatables::eAbilityType a, int32_t plusLv);
    int32_t GetLv(DLL_Datatables::eAbilityType a) const {
        return dicAbilityLv.GetValueOr(a, 0);
    }
};
