/*
 * Declares the row classes of five draw sheets and their container. All five carry DrawType, and
 * Draw_Lv and Draw_GroupRate also share DrawLv, so a row is told apart by a combination of columns
 * rather than by an index of its own.
 */
#pragma once
// Equipment and costume draws: kinds, prices, levels, rarity groups and ad draws.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cDraw_Attribute_COLUMNS(X)                                                                           \
    X(eDrawType, DrawType) X(std::string, PrefabName) X(std::string, BannerImg) X(int32_t, NameKey)
// The order of the list is the order of the cells in the file, so moving an entry makes existing
// files fail the header check.
STARHOLD_ROW(cDraw_Attribute)

#define cDraw_Buy_COLUMNS(X)                                                                                 \
    X(eDrawType, DrawType) X(int32_t, DrawCount) X(eItemType, NeedItemType) X(int32_t, ItemValue)
STARHOLD_ROW(cDraw_Buy)

#define cDraw_Lv_COLUMNS(X) X(eDrawType, DrawType) X(int32_t, DrawLv) X(int32_t, DrawCount)
STARHOLD_ROW(cDraw_Lv)

#define cDraw_GroupRate_COLUMNS(X)                                                                           \
    X(eDrawType, DrawType) X(int32_t, DrawLv) X(std::string, RarityImg) X(std::string, ColorCode)            \
    X(std::string, LabelColorCode) X(float, DrawGroupRate) X(int32_t, RandomFixRewardIDX)
STARHOLD_ROW(cDraw_GroupRate)

#define cDraw_Ads_COLUMNS(X)                                                                                 \
    X(eDrawType, DrawType) X(int32_t, AdsDrawStep) X(eAdsType, AdsType) X(int32_t, DrawCount)
STARHOLD_ROW(cDraw_Ads)

#define cDraw_DataTable_SHEETS(S, C)                                                                         \
    S(C, Draw_Attribute) S(C, Draw_Buy) S(C, Draw_Lv) S(C, Draw_GroupRate) S(C, Draw_Ads)
// clang-format on

class cDraw_DataTable {
  public:
    // The same sheet list also drives the constructors and registry entries, so one added S(C,
    // ...) entry, with its row class, extends them all.
    cDraw_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Draw_DataTable)
};

}  // namespace DLL_Datatables
