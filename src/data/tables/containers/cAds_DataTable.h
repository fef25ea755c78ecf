#pragma once
// Rewarded-ad quotas per ad placement.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cAds_Attribute_COLUMNS(X)                                                                            \
    X(eAdsType, AdsType) X(eBuyLimitType, BuyLimitType) X(int32_t, BuyLimitCount)
STARHOLD_ROW(cAds_Attribute)

#define cAds_DataTable_SHEETS(S, C) S(C, Ads_Attribute)
// clang-format on

class cAds_DataTable {
  public:
    cAds_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Ads_DataTable)
};

}  // namespace DLL_Datatables
