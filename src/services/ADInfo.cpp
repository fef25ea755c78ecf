/*
 * Keeps a use counter per ad type, with limits refreshed from the ads table and use carried in the
 * save. Init must have made an entry before the other calls have any effect on that type.
 */
#include "services/ADInfo.h"

#include <limits>

#include "data/tables/TableManager.h"

void ADInfo::Init() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->Ads_DataTable.Ads_Attribute) {
        if (!dicAdsChecker.ContainsKey(row.AdsType)) dicAdsChecker.Add(row.AdsType, ADcount{});
        ADcount& count = dicAdsChecker[row.AdsType];
        // A negative count marks an entry not yet set up; the use so far is left alone.
        if (count.showCnt < 0) count.showCnt = 1;
        count.limitType = row.BuyLimitType;
        count.max = row.BuyLimitCount;
    }
}

// With a maximum of 3, uses 0 to 2 pass and 3 does not. A type without an entry is refused.
bool ADInfo::IsPossible(DLL_Datatables::eAdsType aT) const {
    const ADcount* count = dicAdsChecker.Find(aT);
    return count && count->cur < count->max;
}

// Does not check the limit itself; callers ask IsPossible first.
void ADInfo::AddCount(DLL_Datatables::eAdsType aT, int32_t val) {
    ADcount* count = dicAdsChecker.Find(aT);
    if (!count) return;
    count->cur += val;
    if (count->showCnt != std::numeric_limits<int32_t>::max()) count->showCnt += val;
}

void ADInfo::Reset(DLL_Datatables::eBuyLimitType resetType) {
    // Only the period's use is cleared; the total shown count runs on.
    for (auto& [type, count] : dicAdsChecker)
        if (count.limitType == resetType) count.cur = 0;
}

void ADInfo::Reset(DLL_Datatables::eAdsType adsType) {
    if (ADcount* count = dicAdsChecker.Find(adsType)) count->cur = 0;
}
