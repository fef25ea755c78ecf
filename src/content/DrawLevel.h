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
};
