#pragma once
// A bullet row of the tower with the bullet behaviour that serves it.
#include <vector>

#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cSkill_DataTable.h"

class BulletAndPassive {
  public:
    using BulletRow = RowRef<DLL_Datatables::cSkill_Bullet>;
    using PassiveRows = std::vector<RowRef<DLL_Datatables::cSkill_PassiveBullet>>;
#define BulletAndPassive_SAVE_FIELDS(X) X(BulletRow, info) X(PassiveRows, passives)
    STARHOLD_SAVE_FIELDS(BulletAndPassive_SAVE_FIELDS)
};
