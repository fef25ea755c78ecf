#pragma once
// One draw kind's level and the experience gathered at it.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class DrawLevel {
  public:
#define DrawLevel_SAVE_FIELDS(X) X(int32_t, lv) X(int32_t, exp)
    STARHOLD_SAVE_FIELDS(DrawLevel_SAVE_FIELDS)

    // The kind's lowest level, no experience.
    void Init(DLL_Datatables::eDrawType drawType);
    // Adds experience and rises at most one level (the draws add 1 per item); the top level gathers none.
    void AddExp(DLL_Datatables::eDrawType drawType, int32_t cnt);
    // The level is at least the kind's highest.
    bool IsMaxLv(DLL_Datatables::eDrawType drawType) const;
    // The experience the current level needs to rise; 0 without a Draw_Lv row for it.
    int32_t GetMaxExp(DLL_Datatables::eDrawType drawType) const;

    // The kind's lowest and highest Draw_Lv levels; 0 when the kind has no rows.
    static int32_t LowestLv(DLL_Datatables::eDrawType drawType);
    static int32_t HighestLv(DLL_Datatables::eDrawType drawType);
};
