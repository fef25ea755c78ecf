#pragma once
// The tower's level, EXP and owned pick skills; the resume cache keeps a copy of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle_ui/PickSkillInfo.h"
#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "engine/values/DotNetMap.h"
#include "forces/BulletAndPassive.h"

class TowerInfo {
  public:
    using SkillMap = engine::DotNetMap<int32_t, std::shared_ptr<PickSkillInfo>>;
    using LvRow = RowRef<DLL_Datatables::cPickSkill_TowerLv>;
#define TowerInfo_SAVE_FIELDS(X)                    \
    X(int32_t, lv)                                  \
    X(float, curExp)                                \
    X(float, maxExp)                                \
    X(SkillMap, dicSkills)                          \
    X(std::vector<BulletAndPassive>, allBulletInfo) \
    X(LvRow, curLvData)                             \
    X(bool, isMaxLv, false)                         \
    X(DLL_Datatables::eCharacterAttackType, combineWeaponType, DLL_Datatables::eCharacterAttackType::CAT_None)
    STARHOLD_SAVE_FIELDS(TowerInfo_SAVE_FIELDS)

    // The reset of the resume cache: level 1 without a level row, no skills, only the forward bullet.
    void Clear();
    // Rebuilds the bullet list from the owned skills, always with a forward bullet.
    void CombineData();
};
