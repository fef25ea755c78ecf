#pragma once
// The rewarded-ad quotas of the save document, one counter per ad placement.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DotNetMap.h"
#include "services/ADcount.h"

class ADInfo {
  public:
    using CountMap = engine::DotNetMap<DLL_Datatables::eAdsType, ADcount>;
#define ADInfo_SAVE_FIELDS(X) X(CountMap, dicAdsChecker)
    STARHOLD_SAVE_FIELDS(ADInfo_SAVE_FIELDS)

    // Limit kind and maximum from the ads table; a new entry's shown count starts at 1. Entries of
    // placements no longer in the table stay as they are.
    void Init();
    bool IsPossible(DLL_Datatables::eAdsType aT) const;
    void AddCount(DLL_Datatables::eAdsType aT, int32_t val);
    // Every entry of that limit kind starts its period again.
    void Reset(DLL_Datatables::eBuyLimitType resetType);
    void Reset(DLL_Datatables::eAdsType adsType);
};
