/*
 * Tracks level and experience for one draw kind, with the limits read from the Draw_Lv table on
 * each call. The object does not store its kind, so callers must pass the same drawType every
 * time.
 */
#include "content/DrawLevel.h"

#include <algorithm>
#include <limits>

#include "data/tables/TableManager.h"

using DLL_Datatables::cDraw_Lv;
using DLL_Datatables::eDrawType;

namespace {

const cDraw_Lv* FindLvRow(eDrawType drawType, int32_t lv) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const cDraw_Lv& row : tables->Draw_DataTable.Draw_Lv)
        if (row.DrawType == drawType && row.DrawLv == lv) return &row;
    return nullptr;
}

}  // namespace

int32_t DrawLevel::LowestLv(eDrawType drawType) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return 0;
    // The starting value doubles as a "no row found" mark and is turned into 0 at the end.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const cDraw_Lv& row : tables->Draw_DataTable.Draw_Lv)
        if (row.DrawType == drawType) lowest = std::min(lowest, row.DrawLv);
    return lowest == std::numeric_limits<int32_t>::max() ? 0 : lowest;
}

int32_t DrawLevel::HighestLv(eDrawType drawType) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return 0;
    int32_t highest = std::numeric_limits<int32_t>::min();
    for (const cDraw_Lv& row : tables->Draw_DataTable.Draw_Lv)
        if (row.DrawType == drawType) highest = std::max(highest, row.DrawLv);
    return highest == std::numeric_limits<int32_t>::min() ? 0 : highest;
}

void DrawLevel::Init(eDrawType drawType) {
    lv = LowestLv(drawType);
    exp = 0;
}

void DrawLevel::AddExp(eDrawType drawType, int32_t cnt) {
    const int32_t highest = HighestLv(drawType);
    // A kind without rows has a highest level of 0, so a record at level 0 also stops here.
    if (lv >= highest) return;
    exp += cnt;
    // The surplus carries over: with DrawCount 10, exp 8 and cnt 5, the sum 13 raises the level
    // and leaves 3. A larger surplus waits for the next call, as only one level is checked.
    if (const cDraw_Lv* row = FindLvRow(drawType, lv); row && exp >= row->DrawCount) {
        ++lv;
        exp -= row->DrawCount;
    }
    if (lv > highest) lv = highest;
}

bool DrawLevel::IsMaxLv(eDrawType drawType) const {
    return lv >= HighestLv(drawType);
}

int32_t DrawLevel::GetMaxExp(eDrawType drawType) const {
    const cDraw_Lv* row = FindLvRow(drawType, lv);
    return row ? row->DrawCount : 0;
}
