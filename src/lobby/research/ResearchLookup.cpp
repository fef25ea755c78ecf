/*
 * Finds research entries in the save document and research rows in the tables by walking them from
 * the start. Lookups for a single item return the first match, or null when the source or the
 * match is absent. The pointers refer to the stored items themselves and not to copies, so a
 * change through Entry's result changes the save document's entry.
 */
#include "lobby/research/ResearchLookup.h"

#include <algorithm>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "lobby/ResearchInfo.h"

namespace research {

// Look the entry up again after anything that may change the list, since the pointer leads into
// it.
ResearchPickSkillInfo* Entry(int32_t pickIdx) {
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->researchInfo) return nullptr;
    for (auto& info : gm->enterLobby->researchInfo->pickSkill.list)
        if (info.idx == pickIdx) return &info;
    return nullptr;
}

const DLL_Datatables::cPickSkill_Attribute* PickAttribute(int32_t pickIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Attribute)
        if (row.PickSkillIDX == pickIdx) return &row;
    return nullptr;
}

const DLL_Datatables::cResearchPickSkill_Upgrade* UpgradeRow(int32_t lv) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->ResearchPickSkill_DataTable.ResearchPickSkill_Upgrade)
        if (row.SkillLV == lv) return &row;
    return nullptr;
}

// Scans all rows, so their order does not matter: levels 0, 2 and 1 give 2.
int32_t MaxLevel() {
    const TableManager* tables = TableManager::Instance();
    int32_t top = 0;
    if (!tables) return top;
    for (const auto& row : tables->ResearchPickSkill_DataTable.ResearchPickSkill_Upgrade)
        top = std::max(top, row.SkillLV);
    return top;
}

std::vector<const DLL_Datatables::cResearchPickSkill_Display*> DisplayRows(int32_t pickIdx) {
    std::vector<const DLL_Datatables::cResearchPickSkill_Display*> out;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return out;
    for (const auto& row : tables->ResearchPickSkill_DataTable.ResearchPickSkill_Display)
        if (row.PickSkillIDX == pickIdx) out.push_back(&row);
    return out;
}

// Goes through DisplayRows, which builds a new vector on each call; the returned pointer stays
// good after that vector is gone because it points at the table row.
const DLL_Datatables::cResearchPickSkill_Display* DisplayRow(int32_t pickIdx, int32_t lv) {
    for (const auto* row : DisplayRows(pickIdx))
        if (row->PickSkillLv == lv) return row;
    return nullptr;
}

}  // namespace research
