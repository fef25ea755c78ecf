/*
 * Maps each draw kind to its DrawLevel and forwards calls to it. Init has to create the entries
 * first, because the other methods look a kind up without adding it.
 */
#include "content/DrawLevelInfo.h"

#include "data/tables/TableManager.h"

void DrawLevelInfo::Init() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->Draw_DataTable.Draw_Attribute) {
        // Skipping known kinds keeps saved levels and also copes with several attribute rows for
        // one kind.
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

void DrawLevelInfo::AddExp(DLL_Datatables::eDrawType drawType, int32_t cnt) {
    if (DrawLevel* level = dicDrawLv.Find(drawType)) level->AddExp(drawType, cnt);
}

// A kind without an entry is not at its maximum here, although DrawLevel itself reports the
// maximum for a level 0 record of a kind without rows.
bool DrawLevelInfo::IsMaxLv(DLL_Datatables::eDrawType drawType) const {
    const DrawLevel* level = dicDrawLv.Find(drawType);
    return level && level->IsMaxLv(drawType);
}

int32_t DrawLevelInfo::GetMaxExp(DLL_Datatables::eDrawType drawType) const {
    const DrawLevel* level = dicDrawLv.Find(drawType);
    return level ? level->GetMaxExp(drawType) : 0;
}
