/*
 * Keeps an owned skill's level and rebuilds its table rows whenever that level changes; Init sets
 * the level, PlusLv adds to it, and both end in SetData.
 */
#include "battle_ui/PickSkillInfo.h"

#include "data/tables/TableManager.h"

using DLL_Datatables::cPickSkill_Lv;

void PickSkillInfo::Init(int32_t pSIdx, int32_t lv) {
    pickSkillLv = lv;
    SetData(pSIdx);
}

void PickSkillInfo::PlusLv(int32_t pSIdx, int32_t lv) {
    pickSkillLv += lv;
    SetData(pSIdx);
}

void PickSkillInfo::SetData(int32_t pSIdx) {
    // There is no break, so the last matching row in table order supplies the top level. Once
    // found, it is kept for later calls.
    if (!lastData) {
        if (const TableManager* tables = TableManager::Instance()) {
            for (const cPickSkill_Lv& row : tables->PickSkill_DataTable.PickSkill_Lv)
                if (row.PickSkillIDX == pSIdx) lastData = RefToRow(&row);
        }
    }
    isMaxLv = pickSkillLv >= (lastData ? lastData->SkillLv : 0);

    // The charge count is carried over, because the fresh data object replaces the old one.
    const int32_t chargeCnt = data ? data->chargeCnt : 0;
    auto fresh = std::make_shared<PickSkillData>();
    fresh->Set(pSIdx, pickSkillLv);
    fresh->chargeCnt = chargeCnt;
    data = std::move(fresh);
}
