#pragma once
// The rows of one owned pick skill at its level.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"

class PickSkillData {
  public:
    using AttrRow = RowRef<DLL_Datatables::cPickSkill_Attribute>;
    using LvRow = RowRef<DLL_Datatables::cPickSkill_Lv>;
    using SkillRow = RowRef<DLL_Datatables::cSkill_Attribute>;
    using BulletRow = RowRef<DLL_Datatables::cSkill_Bullet>;
    using BulletPassiveRow = RowRef<DLL_Datatables::cSkill_PassiveBullet>;
    // No list at all when the skill has no passive index.
    using PassiveRows = std::optional<std::vector<RowRef<DLL_Datatables::cSkill_Passive>>>;
    using SpecialRow = RowRef<DLL_Datatables::cSkill_Special>;
#define PickSkillData_SAVE_FIELDS(X)                                                                 \
    X(AttrRow, pickAttr)                                                                             \
    X(LvRow, curData) X(SkillRow, attribute) X(BulletRow, bullet) X(BulletPassiveRow, bulletPassive) \
        X(PassiveRows, passives) X(SpecialRow, special) X(int32_t, chargeCnt)
    STARHOLD_SAVE_FIELDS(PickSkillData_SAVE_FIELDS)

    // Resolves the rows of pick skill pSIdx at level lv, in field order (curData before attribute,
    // which is found through it). Without a level row it logs "pSIdx = {skill} SkillLv = {level}" and
    // leaves every row after pickAttr empty; chargeCnt is not touched.
    void Set(int32_t pSIdx, int32_t lv);
    // The sum of the passive rows of effect pT, in list order; 0 without passive rows and for a
    // hit-type (ST_Hit) skill, whose passives act only when a charge is spent.
    float GetPassiveValue(DLL_Datatables::eEffectType pT) const;
};
