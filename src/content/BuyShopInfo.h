#pragma once
// The goods bought and the packages owned, grouped by shop.
#include <cstdint>
#include <vector>

#include "content/BuyShopData.h"
#include "data/save/SaveFields.h"
#include "engine/values/DotNetMap.h"

class BuyShopInfo {
  public:
    using BuyMap = engine::DotNetMap<ShopType, std::vector<BuyShopData>>;
#define BuyShopInfo_SAVE_FIELDS(X) X(BuyMap, dicBuyInfo)
    STARHOLD_SAVE_FIELDS(BuyShopInfo_SAVE_FIELDS)

    // An empty list for every shop but None that has none; existing lists stay.
    void Init();
    int32_t GetBuyPossibleCount(ShopType sT, int32_t shopIdx, int32_t maxCnt) const;
    bool IsBuy(ShopType sT, int32_t shopIdx) const;
    bool IsBuy(ShopType sT, DLL_Datatables::eActiveFunctionType aT) const;
    void OnUpdateBuyData(ShopType sT, int32_t sIdx, eBuyType bT, DLL_Datatables::eActiveFunctionType aT);
    // BLT_Daily drops every BT_Day record; any other kind does nothing.
    void Reset(DLL_Datatables::eBuyLimitType resetType);
    void Remove(ShopType shopType, eBuyType resetType);
};
