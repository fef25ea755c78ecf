#pragma once
// One owned pick skill: its level and its resolved rows.
#include <cstdint>
#include <memory>

#include "battle_ui/PickSkillData.h"
#include "data/save/SaveFields.h"

class PickSkillInfo {
  public:
    // data is shared with copies made by CopyTo until either is resolved again.
    using DataPtr = std::shared_ptr<PickSkillData>;
    using LvRow = RowRef<DLL_Datatables::cPickSkill_Lv>;
#define PickSkillInfo_SAVE_FIELDS(X) \
    X(int32_t, pickSkillLv)          \
    X(DataPtr, data) X(bool, isMaxLv, false) X(LvRow, lastData) X(bool, isCombine, false)
    STARHOLD_SAVE_FIELDS(PickSkillInfo_SAVE_FIELDS)

    void CopyTo(const PickSkillInfo& pS) {
        pickSkillLv = pS.pickSkillLv;
        data = pS.data;
        lastData = pS.lastData;
        isMaxLv = pS.isMaxLv;
        isCombine = pS.isCombine;
    }
};
