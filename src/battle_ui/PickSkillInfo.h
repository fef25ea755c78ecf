#pragma once
// One owned pick skill: its level and its resolved rows.
#include <cstdint>
#include <memory>

#include "battle_ui/PickSkillData.h"
#include "data/save/SaveFields.h"

class PickSkillInfo {
  public:
    // data is shared with copies made by CopyTo until either is resolved again.
    using DataPtr = SharedRecord<PickSkillData>;
    using LvRow = RowRef<DLL_Datatables::cPickSkill_Lv>;
#define PickSkillInfo_SAVE_FIELDS(X) \
    X(int32_t, pickSkillLv)          \
    X(DataPtr, data) X(bool, isMaxLv, false) X(LvRow, lastData) X(bool, isCombine, false)
    STARHOLD_SAVE_FIELDS(PickSkillInfo_SAVE_FIELDS)

    // A newly owned skill (lv 1), or a throw-away record that reads a skill's rows at a level.
    void Init(int32_t pSIdx, int32_t lv);
    // Raises the level by lv and resolves the rows again; the charges gathered so far stay.
    void PlusLv(int32_t pSIdx, int32_t lv);
    bool IsMaxLv() const {
        return isMaxLv;
    }
    // Finds lastData once (a stored one stays), sets isMaxLv and replaces data by a new bundle for the
    // record's own level, carrying chargeCnt over. A skill without level rows has nothing to gain and
    // counts as maxed.
    void SetData(int32_t pSIdx);

    void CopyTo(const PickSkillInfo& pS) {
        pickSkillLv = pS.pickSkillLv;
        data = pS.data;
        lastData = pS.lastData;
        isMaxLv = pS.isMaxLv;
        isCombine = pS.isCombine;
    }
};
