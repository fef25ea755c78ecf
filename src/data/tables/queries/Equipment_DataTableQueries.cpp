/*
 * Works out how many levels a stack of copies buys for an item and what that costs. Equipment and
 * costumes share one template, MaxAchievable, and the two public overloads only choose the sheet
 * and the result type.
 */
#include "data/tables/queries/Equipment_DataTableQueries.h"

#include <algorithm>
#include <vector>

namespace DLL_Datatables {

namespace {

template <typename Result, typename LvupRow>
Result MaxAchievable(const std::vector<LvupRow>& sheet, eRarityType rarity, eItemType itemType, int32_t curLv,
                     int32_t curCnt) {
    Result result;
    result.Init();
    std::vector<const LvupRow*> rows;
    // Rows below curLv are already paid for. The rest keep their sheet order, and the payment loop
    // relies on that order being ascending by level.
    for (const auto& row : sheet)
        if (row.RarityType == rarity && row.Lv >= curLv) rows.push_back(&row);
    if (rows.empty()) return result;
    int32_t maxLv = 0;
    for (const auto* row : rows) maxLv = std::max(maxLv, row->Lv);
    if (curLv >= maxLv) return result;

    // The copies are counted in 64 bits so a huge stack cannot wrap the total.
    int64_t count = curCnt;
    int64_t spent = 0;
    // With rows of level 1, 2 and 3 needing 2, 3 and 4 copies, curLv 1 and 10 copies: 2 are paid
    // for level 2 and 3 for level 3, then the loop stops at maxLv, so lv is 3 and needCnt is -5.
    for (const auto* row : rows) {
        if (count < row->NeedCount || result.lv >= maxLv) break;
        result.itemType = itemType;
        result.lv = row->Lv + 1;
        spent += row->NeedCount;
        count -= row->NeedCount;
    }
    // The lower bound is INT32_MIN + 1 because the negated value must still fit in int32_t.
    result.needCnt = static_cast<int32_t>(-std::clamp<int64_t>(spent, INT32_MIN + 1LL, INT32_MAX));
    return result;
}

}  // namespace

cEquipment_DataTable::cEquipItemLevelUpData GetMaxAchievableLvData(const cEquipment_DataTable& table,
                                                                   eRarityType rarity, eItemType itemType,
                                                                   int32_t curLv, int32_t curCnt) {
    return MaxAchievable<cEquipment_DataTable::cEquipItemLevelUpData>(table.Equipment_Lvup, rarity, itemType,
                                                                      curLv, curCnt);
}

cCostume_DataTable::cCostumeLevelUpData GetMaxAchievableLvData(const cCostume_DataTable& table,
                                                               eRarityType rarity, eItemType itemType,
                                                               int32_t curLv, int32_t curCnt) {
    return MaxAchievable<cCostume_DataTable::cCostumeLevelUpData>(table.Costume_Lvup, rarity, itemType, curLv,
                                                                  curCnt);
}

}  // namespace DLL_Datatables
