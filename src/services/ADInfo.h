#pragma once
// The rewarded-ad quotas of the save document, one counter per ad purpose.
#include "data/tables/TableEnums.h"
#include "engine/DotNetMap.h"
#include "services/ADcount.h"

class ADInfo {
  public:
    engine::DotNetMap<DLL_Datatables::eAdsType, ADcount> dicAdsChecker;
};
