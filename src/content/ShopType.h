#pragma once
// The groups of purchase records and how long a record counts.
#include "engine/values/Enum.h"

#define ShopType_LIST(X) \
    X(None, 0) X(Dia, 1) X(NormalCashPackage, 2) X(Stamina, 3) X(Dollar, 4) X(SpacePass, 5)
STARHOLD_ENUM(ShopType, ShopType_LIST)

#define eBuyType_LIST(X) X(BT_Infinity, 0) X(BT_Day, 1) X(BT_Month, 2) X(BT_Year, 3) X(BT_Mission, 4)
STARHOLD_ENUM(eBuyType, eBuyType_LIST)
