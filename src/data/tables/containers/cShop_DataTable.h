/*
 * Declares five shop sheets, one per kind of goods, in a single container. Stamina_Shop and
 * Dollar_Shop name a NeedItemType with an ItemValue and a buy limit, while Dia_Shop,
 * NormalCashPackage_Shop and Pass_Shop hold an IapIdx, the key of the store product rows in
 * IapList. What the buyer gets also varies: Stamina and Dia are amounts in the row itself, whereas
 * FixRewardIDX and RewardIdx are indexes of rewards kept elsewhere.
 */
#pragma once
// The shop's goods: stamina, dollars, diamonds, packages and passes.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cStamina_Shop_COLUMNS(X)                                                                             \
    X(int32_t, GoodsIdx) X(std::string, IconImage) X(int32_t, Stamina) X(eAdsType, AdsType)                  \
    X(eItemType, NeedItemType) X(int32_t, ItemValue) X(eBuyLimitType, BuyLimitType)                          \
    X(int32_t, BuyLimitCount)
// ItemValue goes with NeedItemType and so is the price; the amount granted is in Stamina.
STARHOLD_ROW(cStamina_Shop)

#define cDollar_Shop_COLUMNS(X)                                                                              \
    X(int32_t, GoodsIdx) X(std::string, IconName) X(eItemType, NeedItemType) X(int32_t, ItemValue)           \
    X(eBuyLimitType, BuyLimitType) X(int32_t, BuyLimitCount) X(int32_t, FixRewardIDX) X(int32_t, NameKey)
STARHOLD_ROW(cDollar_Shop)

#define cDia_Shop_COLUMNS(X)                                                                                 \
    X(int32_t, GoodsIdx) X(int32_t, IapIdx) X(int32_t, Dia) X(std::string, IconName) X(int32_t, NameKey)     \
    X(float, FirstPurchaseBonusValue) X(int32_t, FirstPurchaseBonusDia)
STARHOLD_ROW(cDia_Shop)

#define cNormalCashPackage_Shop_COLUMNS(X)                                                                   \
    X(int32_t, ProductID) X(int32_t, IapIdx) X(int32_t, RewardIdx) X(std::string, PrefabName)                \
    X(std::string, PopupPrefabName) X(eActiveFunctionType, ActiveFunctionType) X(float, BonusValue)
STARHOLD_ROW(cNormalCashPackage_Shop)

#define cPass_Shop_COLUMNS(X)                                                                                \
    X(int32_t, GoodsIDX) X(int32_t, IapIdx) X(eSpacePassType, SpacePassType) X(float, BonusValue)
STARHOLD_ROW(cPass_Shop)

#define cShop_DataTable_SHEETS(S, C)                                                                         \
    S(C, Stamina_Shop) S(C, Dollar_Shop) S(C, Dia_Shop) S(C, NormalCashPackage_Shop) S(C, Pass_Shop)
// clang-format on

class cShop_DataTable {
  public:
    // The key column differs by sheet, being GoodsIdx in three, GoodsIDX in Pass_Shop and
    // ProductID in NormalCashPackage_Shop, so generic code cannot reach it by one name.
    cShop_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Shop_DataTable)
};

}  // namespace DLL_Datatables
