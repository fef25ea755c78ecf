#pragma once
// One drop skill owned in battle, with its rows; kept in the resume cache.
#include <cstdint>
#include <vector>

#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cDropSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"

class DropSkillData {
  public:
    using DropRow = RowRef<DLL_Datatables::cDropSkill_Attribute>;
    using SkillRow = RowRef<DLL_Datatables::cSkill_Attribute>;
    using SpecialRow = RowRef<DLL_Datatables::cSkill_Special>;
    using PassiveRows = std::vector<RowRef<DLL_Datatables::cSkill_Passive>>;
    // skillIdx: the skill's SkillIDX, -1 when empty.
#define DropSkillData_SAVE_FIELDS(X) \
    X(int32_t, skillIdx, -1)         \
    X(DropRow, dropAttr)             \
    X(SkillRow, attribute)           \
    X(SpecialRow, special)           \
    X(PassiveRows, passives)         \
    X(bool, isLock, true)
    STARHOLD_SAVE_FIELDS(DropSkillData_SAVE_FIELDS)
};
