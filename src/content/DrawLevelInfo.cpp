#include "content/DrawLevelInfo.h"

#include <limits>

#include "data/tables/TableManager.h"

void DrawLevel::Init(DLL_Datatables::eDrawType drawType) {
    lv = 0;
    exp = 0;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const auto& row : tables->Draw_DataTable.Draw_Lv)
        if (row.DrawType == drawType && row.DrawLv < lowest) lowest = row.DrawLv;
    if (lowest != std::numeric_limits<int32_t>::max()) lv = lowest;
}

void DrawLevelInfo::Init() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->Draw_DataTable.Draw_Attribute) {
        if (dicDrawLv.ContainsKey(row.DrawType)) continue;
        DrawLevel level;
        level.Init(row.DrawType);
        dicDrawLv.Add(row.DrawType, level);
    }
}

int32_t DrawLevelInfo::GetCurrentLv(DLL_Datatables::eDrawType drawType) const {
    const DrawLevel* level = dicDrawLv.Find(drawType);
    return level ? level->lv : 0;
}

int32_t DrawLevelInfo::GetCurrentExp(DLL_Datatables::eDrawType drawType) const {
    const DrawLevel* level = dicDrawLv.Find(drawType);
    return level ? level->exp : 0;
}
