#pragma once
// One drop skill owned in battle, with the rows it uses; the resume cache keeps the records as they
// are, lock included.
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
    // skillIdx: the skill's SkillIDX, -1 when empty. special: only when the skill names one.
    // passives: every row of the skill's PassiveIDX in sheet order, none for an index of 0 or less.
#define DropSkillData_SAVE_FIELDS(X) \
    X(int32_t, skillIdx, -1)         \
    X(DropRow, dropAttr)             \
    X(SkillRow, attribute)           \
    X(SpecialRow, special)           \
    X(PassiveRows, passives)         \
    X(bool, isLock, true)
    STARHOLD_SAVE_FIELDS(DropSkillData_SAVE_FIELDS)

    // The record of a dropped row: locked until the unlock ad. A skill index without a skill row
    // leaves attribute, special and passives empty (the use refuses such a record).
    void SetDropSkill(DropRow attr);
    // The same from a skill index alone: no drop row, the lock as it was.
    void Set(int32_t sIdx);
    // Empty: no rows, skillIdx -1; the lock as it was.
    void ResetData();
};

// A drop skill in a numbered slot (no code makes one yet).
class DropSlotData : public DropSkillData {
  public:
    int32_t slotIdx = 0;
    bool IsExistData() const { return skillIdx >= 0; }
};
