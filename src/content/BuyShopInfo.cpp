/*
 * Keeps purchase records per shop and answers questions about them by scanning the shop's list.
 * OnUpdateBuyData appends records, the queries count or search them, and Reset and Remove erase
 * them by buy type. A purchase limit is therefore renewed by deleting records, not by resetting a
 * counter.
 */
#include "content/BuyShopInfo.h"

#include <algorithm>

#include "engine/values/DeviceClock.h"

void BuyShopData::Set(int32_t sIdx, eBuyType bT, DLL_Datatables::eActiveFunctionType aT) {
    shopIdx = sIdx;
    buyType = bT;
    eActiveType = aT;
    const bool timed = bT == eBuyType::BT_Day || bT == eBuyType::BT_Month || bT == eBuyType::BT_Year;
    time = timed ? engine::DeviceClock::Now() : engine::DateTime::MinValue();
}

void BuyShopInfo::Init() {
    for (const auto& e : engine::EnumEntries<ShopType>()) {
        if (e.value == ShopType::None) continue;
        if (!dicBuyInfo.ContainsKey(e.value)) dicBuyInfo.Add(e.value, {});
    }
}

// Each matching record uses up one purchase: with maxCnt 3 and two records for shopIdx the result
// is 1. A shop without a list returns the full maxCnt.
int32_t BuyShopInfo::GetBuyPossibleCount(ShopType sT, int32_t shopIdx, int32_t maxCnt) const {
    const auto* list = dicBuyInfo.Find(sT);
    if (!list) return maxCnt;
    const auto bought =
        std::count_if(list->begin(), list->end(), [&](const BuyShopData& d) { return d.shopIdx == shopIdx; });
    return maxCnt - static_cast<int32_t>(bought);
}

bool BuyShopInfo::IsBuy(ShopType sT, int32_t shopIdx) const {
    const auto* list = dicBuyInfo.Find(sT);
    return list && std::any_of(list->begin(), list->end(),
                               [&](const BuyShopData& d) { return d.shopIdx == shopIdx; });
}

bool BuyShopInfo::IsBuy(ShopType sT, DLL_Datatables::eActiveFunctionType aT) const {
    const auto* list = dicBuyInfo.Find(sT);
    return list &&
           std::any_of(list->begin(), list->end(), [&](const BuyShopData& d) { return d.eActiveType == aT; });
}

void BuyShopInfo::OnUpdateBuyData(ShopType sT, int32_t sIdx, eBuyType bT,
                                  DLL_Datatables::eActiveFunctionType aT) {
    if (!dicBuyInfo.ContainsKey(sT)) dicBuyInfo.Add(sT, {});
    auto& list = dicBuyInfo[sT];
    // Day, month and year goods may add several records for one index, which is what
    // GetBuyPossibleCount counts. Any other type is recorded once per index, and a repeat leaves
    // the first record untouched.
    const bool repeatable = bT == eBuyType::BT_Day || bT == eBuyType::BT_Month || bT == eBuyType::BT_Year;
    if (!repeatable &&
        std::any_of(list.begin(), list.end(), [&](const BuyShopData& d) { return d.shopIdx == sIdx; }))
        return;
    BuyShopData data;
    data.Set(sIdx, bT, aT);
    list.push_back(data);
}

void BuyShopInfo::Reset(DLL_Datatables::eBuyLimitType resetType) {
    if (resetType != DLL_Datatables::eBuyLimitType::BLT_Daily) return;
    // Covers every shop. Month and year records stay and are dropped through Remove, one shop at a
    // time.
    for (auto& [type, list] : dicBuyInfo)
        std::erase_if(list, [](const BuyShopData& d) { return d.buyType == eBuyType::BT_Day; });
}

void BuyShopInfo::Remove(ShopType shopType, eBuyType resetType) {
    if (auto* list = dicBuyInfo.Find(shopType))
        std::erase_if(*list, [&](const BuyShopData& d) { return d.buyType == resetType; });
}
