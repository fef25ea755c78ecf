#pragma once
// One purchase record.
#include <cstdint>

#include "content/ShopType.h"
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DateTime.h"

class BuyShopData {
  public:
#define BuyShopData_SAVE_FIELDS(X)              \
    X(int32_t, shopIdx)                         \
    X(eBuyType, buyType, eBuyType::BT_Infinity) \
    X(engine::DateTime, time)                   \
    X(DLL_Datatables::eActiveFunctionType, eActiveType, DLL_Datatables::eActiveFunctionType::AFT_None)
    STARHOLD_SAVE_FIELDS(BuyShopData_SAVE_FIELDS)

    // Time-limited records are stamped now; the others keep the minimum date.
    void Set(int32_t sIdx, eBuyType bT, DLL_Datatables::eActiveFunctionType aT);
};
