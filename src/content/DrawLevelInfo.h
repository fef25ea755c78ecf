#pragma once
// The draw level of each draw kind.
#include <cstdint>

#include "content/DrawLevel.h"
#include "data/save/SaveFields.h"
#include "engine/values/DotNetMap.h"

class DrawLevelInfo {
  public:
    using LevelMap = engine::DotNetMap<DLL_Datatables::eDrawType, DrawLevel>;
#define DrawLevelInfo_SAVE_FIELDS(X) X(LevelMap, dicDrawLv)
    STARHOLD_SAVE_FIELDS(DrawLevelInfo_SAVE_FIELDS)

    // A level record for every draw kind of the table that has none; existing ones are kept.
    void Init();
    int32_t GetCurrentLv(DLL_Datatables::eDrawType drawType) const;
    int32_t GetCurrentExp(DLL_Datatables::eDrawType drawType) const;
    // DrawLevel's operations on the kind's entry; nothing, false or 0 when the kind has none.
    void AddExp(DLL_Datatables::eDrawType drawType, int32_t cnt);
    bool IsMaxLv(DLL_Datatables::eDrawType drawType) const;
    int32_t GetMaxExp(DLL_Datatables::eDrawType drawType) const;
};
